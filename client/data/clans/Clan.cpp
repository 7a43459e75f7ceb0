/*
 * Checks a clan object from the server, keeps it and starts loading its pictures, then answers
 * getters from the kept data. An object that fails the check is dropped whole, and
 * finished_loading still goes out.
 */
#include "data/clans/Clan.h"

#include "data/MemberForms.h"
#include "data/clans/Clans.h"
#include "wire/CompactJson.h"
#include "wire/DateText.h"

namespace {

// Only the id and the name are required. The others may be absent, but one of the wrong form
// rejects the whole object.
bool isClanObject(const wire::Json& object) {
  return hasForms(object, {{"id_clan", Form::Whole, true},
                           {"name", Form::Text, true},
                           {"hasImage", Form::Whole},
                           {"abbreviation", Form::Text},
                           {"bio", Form::TextOrNull},
                           {"created_time", Form::Whole},
                           {"xp", Form::Whole},
                           {"ladder_rank", Form::Whole},
                           {"win", Form::Whole},
                           {"lose", Form::Whole}});
}

}  // namespace

Clan::Clan(Clans& clans, qint64 id)
    : AccountRecord(clans), _clans(clans), _id(id) {}

QString Clan::getBio() const {
  const auto bio = data.is_object() ? data.find("bio") : data.end();
  // A missing or null bio gives the text made from the name, while an empty text is returned as it
  // is.
  if (bio == data.end() || !bio->is_string()) return getName() + "'s Bio";
  return QString::fromStdString(bio->get<std::string>());
}

QString Clan::getCreatedTime() const { return QString::fromStdString(wire::dateTimeText(data, "created_time")); }

QString Clan::getRatio() const { return QStringLiteral("%1-%2").arg(getWins()).arg(getLoses()); }

double Clan::getWinPercentage() const {
  // 3 wins and 1 loss make 4 games and 75.0. The check for no games keeps the division from having
  // a zero divisor.
  const qint64 games = getWins() + getLoses();
  return games == 0 ? 100.0 : static_cast<double>(getWins()) * 100.0 / static_cast<double>(games);
}

// The default is for clans without a picture of their own. A clan that has one gives a null image
// until it has arrived.
QImage Clan::getClanpic() const { return getHasImageType() > 0 ? _clanpic : _clans.default_clanpic(); }

std::optional<QString> Clan::getClanpicOgv() const {
  return getHasImageType() == 2 ? _clanpicogv : std::nullopt;
}

void Clan::init2() { loadPictures(QString::number(_id), "c_" + QString::number(_id)); }

void Clan::load(const wire::Json& object) {
  if (!isClanObject(object)) {
    // Whoever waits for the clan must hear of the failure too. The data is left as it was.
    emit finished_loading();
    return;
  }
  // Has to come before init2, which picks the pictures by what the data says.
  keep(object);
  init2();
}
