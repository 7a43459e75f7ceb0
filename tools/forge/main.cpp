// forge --catalog DIR --out DIR [--client-resources DIR]: builds the content pack from the
// catalog sources, and the pictures the client ships itself.
#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "ForgeCatalog.h"
#include "pictures/CheckMark.h"
#include "pictures/ClientBackgrounds.h"
#include "pictures/Cursors.h"
#include "pictures/PictureFile.h"
#include "pictures/Pictures.h"
#include "sounds/Sounds.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  fs::path catalogDir, outDir, clientResourcesDir;
  // Arguments are read in pairs, so i + 1 < argc guarantees a value. A last flag without one is
  // ignored, and an unknown flag is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--catalog") catalogDir = argv[i + 1];
    else if (flag == "--out") outDir = argv[i + 1];
    else if (flag == "--client-resources") clientResourcesDir = argv[i + 1];
  }
  if (catalogDir.empty() || outDir.empty()) {
    std::cerr << "usage: forge --catalog DIR --out DIR [--client-resources DIR]\n";
    return 2;
  }
  // Qt needs the application object before fonts can be used, so it comes before any picture is
  // drawn.
  QGuiApplication app(argc, argv);

  // Creates outDir too, which the stamp below relies on.
  fs::create_directories(outDir / "catalog");
  for (const auto& entry : fs::directory_iterator(catalogDir)) {
    if (entry.path().extension() == ".json") {
      // Overwriting lets a second run into the same directory succeed.
      fs::copy_file(entry.path(), outDir / "catalog" / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
  }
  const forge::ForgeCatalog catalog{catalogDir};
  forge::forgePictures(catalog, outDir);
  forge::forgeSounds(catalog, outDir);
  if (!clientResourcesDir.empty()) {
    forge::forgeCursors(clientResourcesDir);
    forge::forgeCheckMark(clientResourcesDir);
    forge::forgeShippedBackgrounds(clientResourcesDir);
  }

  // Written last: a source that load rejects ends the program earlier, without a new stamp.
  std::ofstream(outDir / "forge.stamp") << "content pack built\n";
  return 0;
}
