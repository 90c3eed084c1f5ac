#include <gtest/gtest.h>

#include "content/settings/GameSettingsAsset.h"
#include "diag/DebugGame.h"
#include "diag/FPSDisplay.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/TableMirror.h"
#include "persistence/GameSettings.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

TEST(DiagTextTest, TheFrameLabelConvergesOnSixtyFramesASecond) {
    FPSDisplay fps;
    for (int i = 0; i < 200; ++i) {
        fps.frameTime += (1.0f / 60.0f - fps.frameTime) * 0.1f;
    }
    EXPECT_EQ(FPSDisplay::Format(fps.frameTime), "16.7 ms (60 fps)");
}

TEST(DebugGameTest, ACardTurnedOnlyInTheLogicIsLoggedOnceAndFiftyOneMatch) {
    RegisterGameSettings();
    GameSettings& s = GameSettings::Instance();
    DealLibrary library(platform::Resources::LoadText(s.textAssetOneCard), true);
    auto deal = library.GetDeal(0);
    TableMirror mirror;
    GameLogic logic(DealParser::ParseDeck(deal[0]), DealParser::ParseSolution(deal[1]), &mirror);
    mirror.LayOut(logic.board);
    DebugGame debug;
    debug.viewSource = &mirror;
    debug.logicSource = &logic;
    platform::Log::Capture capture;
    EXPECT_EQ(debug.RunChecks(), 52);
    int hidden = logic.board.Zones[Board::FirstTableauIndex + 6].Cards.front().Id;
    logic.ToggleOpened(hidden);
    EXPECT_EQ(debug.RunChecks(), 51);
    int unequal = 0;
    int matchedLine = 0;
    for (const std::string& line : capture.Lines()) {
        unequal += line.find("Cards not equal: \nView:   ") != std::string::npos ? 1 : 0;
        matchedLine +=
            line.find("DEBUG: Mached Cards Test Error: matched count 51") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(unequal, 1);
    EXPECT_EQ(matchedLine, 1);
    GameSettings::ResetInstance();
}

}  // namespace
