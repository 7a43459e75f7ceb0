// The second player's client of the battle's end-to-end test, in a process of its own:
//   triad_battle_client BASE_URL DATA_DIR SESSION
// opens the match the server holds for the session, then writes a "view" line with the
// battle screen's view (JSON) every 200 ms; "surrender" on standard input presses the
// frame's surrender, "confirm" the result panel's confirm button, "pass" ends the own turn
// with nothing chosen, "chat" and a JSON text types that text into the chat and sends it. It
// quits when its input closes, or after four minutes at most.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

#include "BattleClient.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kViewMs = 200;
constexpr int kMostMs = 240000;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("triad"));
  const QStringList args = QApplication::arguments();
  if (args.size() != 4) {
    std::cerr << "usage: triad_battle_client BASE_URL DATA_DIR SESSION\n";
    return 2;
  }
  BattleClient client(args[1], args[2]);
  QTimer::singleShot(kMostMs, &app, &QApplication::quit);
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  std::string pending;
  QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0) {
      QApplication::quit();
      return;
    }
    pending.append(bytes, std::size_t(count));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      if (pending.compare(0, end, "surrender") == 0 && !client.surrender()) std::cout << "surrender failed" << std::endl;
      if (pending.compare(0, end, "confirm") == 0 && !client.confirmResult()) std::cout << "confirm failed" << std::endl;
      if (pending.compare(0, end, "pass") == 0 && !client.passTurn()) std::cout << "pass failed" << std::endl;
      if (pending.compare(0, 5, "chat ") == 0) {
        const wire::Json text = wire::parse(std::string_view(pending).substr(5, end - 5));
        if (!text.is_string() || !client.chat(QString::fromStdString(text.get<std::string>()))) {
          std::cout << "chat failed" << std::endl;
        }
      }
    }
  });
  QTimer views;
  QObject::connect(&views, &QTimer::timeout, &app,
                   [&] { std::cout << "view " << wire::compact(client.view()) << std::endl; });
  views.start(kViewMs);
  if (!client.openMatch(args[3])) std::cout << "no match" << std::endl;
  return app.exec();
}
