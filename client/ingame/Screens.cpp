/*
 * Builds the registry that maps each screen id to a maker, so that a frame can open screens by id
 * alone.
 */
#include "ingame/Screens.h"

#include "ingame/battle/BattleScene.h"
#include "ingame/loading/Main.h"
#include "ingame/login/LogIn.h"
#include "ingame/main/MainPages.h"
#include "window/FrameControls.h"

ScreenRegistry gameScreens() {
  ScreenRegistry screens;
  // The loading screen hands over to the log-in screen.
  screens.add(screen_ids::kLoading, [](FrameControls& frame, QWidget* host) -> QWidget* {
    auto* loading = new Main(host);
    // The screen is also the connection's context, so the link ends with it; the frame is held by
    // reference and must outlive it.
    QObject::connect(loading, &Main::loginScreenRequested, loading, [&frame] { frame.openScreen(screen_ids::kLogIn); });
    return loading;
  });
  screens.add(screen_ids::kLogIn, ScreenRegistry::makerOf<LogIn>());
  screens.add(screen_ids::kLobby, ScreenRegistry::makerOf<MainPages>());
  screens.add(screen_ids::kBattle, ScreenRegistry::makerOf<BattleScene>());
  return screens;
}
