/*
 * Runs the rating prompt's controller against stored launch counts, days and answers, and checks
 * when the prompt appears and what its buttons do. The inputs are the preferences and today_,
 * which a test sets before it launches a controller, because the launch itself reads and raises
 * the count. The prompt uses the shared dialog screen, so it has to be dismissed before another
 * can be judged.
 */
#include <limits>

#include "WindowsFixture.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"
#include "screens/PopUpManager.h"
#include "screens/RateUsController.h"

using platform::Application;
using platform::PlayerPrefs;

class RateUsTest : public WindowsTest {
protected:
    // A launch: the controller counts it one frame after it starts.
    RateUsController& Launch() {
        auto* node = platform::GameObject::Create("RateUsController");
        auto* rate = node->AddComponent<RateUsController>();
        // Three frames leave room for the start and for the count one frame later. The returned
        // reference is good until the node is destroyed.
        H().Step(3);
        return *rate;
    }
    // The dialog stays active while it slides out, so this turns false only after the closing
    // slide; callers step 0.5 s first.
    bool Prompted() { return Manager().dialogScreen->ActiveSelf(); }
    void Dismiss() {
        // Closes through the manager without pressing a button, so neither answer to the prompt is
        // given.
        Manager().Close();
        H().StepSeconds(0.5);
    }
};

// A launch count the store holds out of range (a damaged or edited store) is held to the counts' range, and the
// launch adds to it without overflowing.
TEST_F(RateUsTest, AStoredLaunchCountOutOfRangeIsHeldToItsRange) {
    // The largest int ends at 1,000,000,000 even with this launch added, and -5 is taken as 0 and
    // becomes 1.
    const struct {
        int stored;
        int after;
    } cases[] = {{std::numeric_limits<int>::max(), 1'000'000'000}, {-5, 1}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("launchCount", c.stored);
        Launch();
        EXPECT_EQ(PlayerPrefs::GetInt("launchCount"), c.after) << c.stored;
        Dismiss();
    }
}

TEST_F(RateUsTest, ThePromptFollowsTheLaunchCountAndTheDayOfTheMonth) {
    // A row prompts when three things hold: the count including this launch is at least 3, today
    // differs from the last shown day by more than 1, and userAccess is missing or 1. For example,
    // last 31 and today 1 differ by 30, so it prompts.
    struct Case {
        int launches;  // stored before this launch
        int lastShowedDay;
        int userAccess;  // -1: not stored
        int today;
        bool prompt;
    } cases[] = {
        {1, 0, -1, 12, false},  // this is the 2nd launch
        {2, 0, -1, 12, true},   // the 3rd
        {2, 0, -1, 1, false},   // |1 - 0| <= 1
        {5, 10, -1, 10, false}, {5, 10, -1, 11, false}, {5, 10, -1, 12, true},
        {5, 31, -1, 1, true},  // only days of the month are compared
        {5, 0, 0, 12, false},   {5, 0, 7, 12, false},   {5, 0, 1, 12, true},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("launchCount", c.launches);
        PlayerPrefs::SetInt("lastShowedDay", c.lastShowedDay);
        // A missing answer and a stored 0 differ: the first allows the prompt, the second stops
        // it. The key is deleted, not zeroed.
        if (c.userAccess < 0) {
            PlayerPrefs::DeleteKey("userAccess");
        } else {
            PlayerPrefs::SetInt("userAccess", c.userAccess);
        }
        today_.day = c.today;
        auto& rate = Launch();
        EXPECT_EQ(PlayerPrefs::GetInt("launchCount"), c.launches + 1);
        rate.CheckRatePopUp();
        H().StepSeconds(0.5);
        EXPECT_EQ(Prompted(), c.prompt)
            << c.launches << " launches, last " << c.lastShowedDay << ", today " << c.today;
        if (c.prompt) {
            EXPECT_EQ(PlayerPrefs::GetInt("lastShowedDay"), c.today);
            Dismiss();
        }
        // Removes this row's controller, which would otherwise stay alive beside those of the
        // later rows.
        platform::GameObject::Destroy(&rate.Owner());
        H().Step(1);
    }
}

TEST_F(RateUsTest, RateUsOpensTheStorePageAndNoThanksStopsThePromptForGood) {
    Application::SetAllowedUrlPrefixes({RateUsController::StorePagePrefix});
    PlayerPrefs::SetInt("launchCount", 4);
    auto& rate = Launch();
    rate.CheckRatePopUp();
    H().StepSeconds(0.5);
    Shot("dialog_review.png");
    Press("Rate Us");
    H().StepSeconds(0.5);
    EXPECT_EQ(Application::LastOpenedUrl(), "market://details?id=org.example.solitaire");
    EXPECT_FALSE(Prompted());

    // Showing the prompt stored its day, so the date must move by more than one day before it can
    // appear again.
    today_.day = 20;
    rate.CheckRatePopUp();
    H().StepSeconds(0.5);
    ASSERT_TRUE(Prompted()) << "Rate Us does not stop later prompts";
    Press("No, thanks");
    H().StepSeconds(0.5);
    EXPECT_EQ(PlayerPrefs::GetInt("userAccess"), 0);
    // Five days after the last prompt the date alone would allow another, so it is the stored 0
    // that keeps it away.
    today_.day = 25;
    rate.CheckRatePopUp();
    H().StepSeconds(0.5);
    EXPECT_FALSE(Prompted());

    // Called directly, the prompt ignores the stored refusal and the day; false selects the form
    // with OK and Close.
    rate.PopUpReviewApp(false);
    H().StepSeconds(0.5);
    EXPECT_TRUE(IsShown("OK"));
    Press("Close");
    H().StepSeconds(0.5);
    EXPECT_FALSE(Prompted());
}

TEST_F(RateUsTest, TheLaunchCheckWaitsUntilTheSavedGameIsRestored) {
    PlayerPrefs::SetInt("launchCount", 6);
    bool restored = false;
    auto* node = platform::GameObject::Create("RateUsController");
    auto* rate = node->AddComponent<RateUsController>();
    // Set before the first frame runs, which is why Launch() is not used here: it would step the
    // controller before the condition was in place.
    rate->restoreFinished = [&] { return restored; };
    H().StepSeconds(1.0);
    EXPECT_FALSE(Prompted());
    restored = true;
    H().StepSeconds(0.5);
    EXPECT_TRUE(Prompted());
    Dismiss();
    H().StepSeconds(1.0);
    EXPECT_FALSE(Prompted()) << "once per launch";
}

// The words the player reads, in both forms of the prompt, as the dialog's labels show them.
TEST_F(RateUsTest, ThePromptNamesTheGameAndAsksForAReview) {
    auto& rate = Launch();
    auto* dialog = Manager().dialogScreen->GetComponent<DialogWindowScreen>();
    const std::string text =
        "Thanks for playing\n'Solitaire'.\nIf you like this game, please write\nsome review for us!";
    struct Case {
        bool ask;
        std::vector<std::string> buttons;
    } cases[] = {{true, {"Rate Us", "No, thanks"}}, {false, {"OK", "Close"}}};
    for (const Case& c : cases) {
        rate.PopUpReviewApp(c.ask);
        H().StepSeconds(0.5);
        ASSERT_TRUE(Prompted());
        EXPECT_EQ(dialog->headText->GetText(), "REVIEW THIS GAME");
        EXPECT_EQ(dialog->infoText->GetText(), text);
        std::vector<std::string> shown;
        for (auto* button : dialog->createdButtons) {
            // Reads the label inside each button, since the object's name could be right while the
            // visible text is wrong.
            shown.push_back(button->GetComponentInChildren<platform::Text>()->GetText());
        }
        EXPECT_EQ(shown, c.buttons);
        Dismiss();
    }
}
