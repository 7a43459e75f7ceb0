#pragma once
// The pictures of users and clans: the pack's default picture, a still PNG, or a still PNG
// with an Ogg Theora video. Files lie under the data folder, named by the owner's id only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "server/store/Store.h"

namespace server::pictures {

enum class Owner { User, Clan };

struct PictureFile {
  std::string bytes;
  std::string contentType;
};

class Pictures {
 public:
  // defaultUserpic, defaultClanpic: the PNG bytes of the pack's default pictures.
  Pictures(store::Store& store, std::filesystem::path dataDir, std::string defaultUserpic, std::string defaultClanpic);

  // The still picture of an owner that has one, else the default picture; nothing for an
  // owner that does not exist.
  std::optional<PictureFile> still(Owner owner, long long id);
  // The video of an owner whose picture kind is 2.
  std::optional<PictureFile> video(Owner owner, long long id);

  // Keeps a still picture, and a video when given, as the owner's picture: kind 1 or 2, set
  // in the one transaction that puts the files in place. The bytes must already be checked.
  // allowed, when given, is asked in that transaction too. False for an owner that does not
  // exist or when allowed says no; nothing is changed then.
  bool keep(Owner owner, long long id, const std::string& png, const std::optional<std::string>& ogv,
            const std::function<bool()>& allowed = {});

  // Whether the user may change the clan's picture: a member of that clan with the manage right.
  bool mayChangeClanpic(long long user, long long clan);

 private:
  std::optional<long long> kind(Owner owner, long long id);
  std::filesystem::path file(Owner owner, long long id, const char* extension) const;

  store::Store& store_;
  std::filesystem::path dataDir_;
  std::string defaultUserpic_;
  std::string defaultClanpic_;
};

}  // namespace server::pictures
