#include "data/missions/Missions.h"

Missions::Missions(ServiceContext& context, Characters& characters, Ranks& ranks, QObject* parent)
    : CatalogStore(context, wire::RecordKind::Mission, parent), _characters(characters), _ranks(ranks) {}

Missions::~Missions() = default;
