#pragma once
// The store a server process runs on.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "server/store/Store.h"

namespace server::store {

// True for the addresses that name a PostgreSQL database.
bool isPostgresAddress(const std::string& address);

// address: empty for the SQLite file of the data folder, or a postgresql:// address, whose
// store keeps at most poolSize connections. Throws StoreError as the store's opening does.
std::unique_ptr<Store> openStore(const std::string& address, const std::filesystem::path& dataDir, std::size_t poolSize);

}  // namespace server::store
