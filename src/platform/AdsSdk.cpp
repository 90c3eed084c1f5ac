/*
 * Simulates an ad network in memory: loads finish after a delay, full-screen ads and banners are
 * tracked, and a presenter is told what to draw. The state lives in one State object reached
 * through S(), and the ad classes act on it by way of AdsInternals. Time moves only in Update,
 * which runs queued events, finishes due loads, counts down a reward and then presents, in that
 * order. Until Initialize is called Update does nothing, so loads and events wait. Nothing is
 * locked, so calls belong on one thread.
 */
#include "platform/AdsSdk.h"

#include "platform/Log.h"

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

// Works directly on the fields of FullScreenAd, which keeps the rules for showing in one place for
// the three ad classes.
struct AdsInternals {
    struct BannerState {
        BannerView* view = nullptr;
        bool loaded = false;
        // True from the start, so a banner appears once its load succeeds, without a call to Show.
        bool visible = true;
        bool destroyed = false;
        uint64_t generation = 0;  // of the load whose result counts
        ResponseInfo response;
        int creative = 0;
    };
    // One request under way. Update lowers remaining and calls finish once it reaches zero or
    // less; finish gets no error when the load succeeded.
    struct PendingLoad {
        double remaining;
        uint64_t sequence;
        std::string unitId;
        std::function<void(std::optional<AdError>)> finish;
    };
    // The one full-screen page that is open. The shared pointer keeps its ad alive until the page
    // closes, even if the game drops its own.
    struct Showing {
        std::shared_ptr<FullScreenAd> ad;  // null for a tapped banner's page
        uint64_t bannerId = 0;
        AdsPresentation::FullScreen screen;
        std::function<void(Reward)> onReward;
        double rewardAt = 0;  // on the SDK's clock
    };
    struct State {
        bool initialised = false;
        bool iosPause = false;
        AdsSettings settings;
        double clock = 0;
        IAdPresenter* presenter = nullptr;
        std::vector<PendingLoad> loads;
        uint64_t nextSequence = 1;
        std::vector<std::function<void()>> events;
        std::map<uint64_t, BannerState> banners;
        uint64_t nextBannerId = 1;
        std::optional<Showing> showing;
        int nextCreative = 0;
        uint64_t nextResponse = 1;
    };

    // Never destroyed: views held in statics of the game may be destroyed after it at exit.
    static State& S() {
        static State* state = new State;
        return *state;
    }

    // Called after changes to what is on screen; without a presenter the state still changes and
    // nothing is drawn.
    static void Present() {
        if (S().presenter != nullptr) {
            S().presenter->Present(AdsSdk::Presentation());
        }
    }

    // Events wait for the next Update, so a handler never runs inside the Show or Close call that
    // caused it.
    static void Queue(std::function<void()> event) { S().events.push_back(std::move(event)); }

    // Judged when the load finishes, not when it starts, so the settings at that moment decide.
    // Offline comes before an empty unit id, and that before failLoads.
    static std::optional<AdError> LoadOutcome(const std::string& unitId) {
        const AdsSettings& settings = S().settings;
        if (settings.offline) {
            return AdError(AdError::NetworkError, "Network error: the device is offline.");
        }
        if (unitId.empty()) {
            return AdError(AdError::InvalidRequest, "Invalid request: the ad unit id is empty.");
        }
        if (settings.failLoads) {
            return AdError(AdError::NoFill, "No fill: no house ad is available.");
        }
        return std::nullopt;
    }

    // Even a delay of zero, or a negative one taken as zero, finishes in an Update and never
    // inside the call to Load.
    static void StartLoad(const std::string& unitId, std::function<void(std::optional<AdError>)> finish) {
        State& s = S();
        s.loads.push_back(PendingLoad{std::max(0.0, static_cast<double>(s.settings.loadDelaySeconds)),
                                      s.nextSequence++, unitId, std::move(finish)});
    }

    static ResponseInfo NewResponse(const std::string& unitId) {
        return ResponseInfo{"house-" + std::to_string(S().nextResponse++), "HouseAds", unitId};
    }

    static int NewCreative() { return S().nextCreative++; }

    // Shared by the three ad classes, which differ only in make, the function that constructs the
    // ad. The callback gets either an ad or an error, not both.
    template <class Ad, class Make>
    static void LoadFullScreen(const std::string& unitId,
                               std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> callback,
                               Make make) {
        StartLoad(unitId, [unitId, callback = std::move(callback), make](std::optional<AdError> error) {
            // Without a callback no one could receive the ad, so none is made and no creative or
            // response number is used up.
            if (!callback) {
                return;
            }
            if (error) {
                callback(nullptr, error);
                return;
            }
            callback(make(unitId, NewResponse(unitId), NewCreative()), std::nullopt);
        });
    }

    // Gives the first reason that applies, or nothing when the ad can be shown. CanShowAd and Show
    // both ask here, so they agree on the rules.
    static std::optional<AdError> WhyNotShowable(const FullScreenAd& ad) {
        if (ad.destroyed_) {
            return AdError(AdError::InternalError, "The ad has been destroyed.");
        }
        if (ad.shown_) {
            return AdError(AdError::InternalError, "The ad has already been shown.");
        }
        if (S().showing) {
            return AdError(AdError::InternalError, "Another full-screen ad is already showing.");
        }
        // The limit itself counts as expired: with an expiry of 60, an ad loaded at clock 100 is
        // refused from 160 on.
        if (S().clock - ad.loadedAt_ >= S().settings.expirySeconds) {
            return AdError(AdError::InternalError, "The ad has expired.");
        }
        return std::nullopt;
    }

    static void Show(FullScreenAd& ad, std::function<void(Reward)> onReward) {
        // Held by the queued events, so the ad outlives its last outside pointer until its
        // handlers have run.
        std::shared_ptr<FullScreenAd> self = ad.shared_from_this();
        std::optional<AdError> refusal = WhyNotShowable(ad);
        if (!refusal && S().settings.failShows) {
            // An ad that failed to open is spent, as a real one would be.
            ad.shown_ = true;
            refusal = AdError(AdError::ShowFailed, "The ad failed to show full-screen content.");
        }
        if (refusal) {
            // A refusal is reported as an event, not to the caller. An ad refused because another
            // is showing is not marked as shown and can be tried again.
            Queue([self, error = *refusal] { self->OnAdFullScreenContentFailed.Invoke(error); });
            return;
        }
        ad.shown_ = true;
        Showing showing;
        showing.ad = self;
        showing.screen.format = ad.format_;
        showing.screen.unitId = ad.unitId_;
        showing.screen.creative = ad.creative_;
        if (ad.format_ == AdFormat::Rewarded) {
            // With the clock at 10 and 5 reward seconds, the reward falls due at 15; at 12.5
            // Update works out 2.5 seconds left. Counting to a fixed moment avoids adding up
            // rounding errors. Closing is barred until then.
            showing.screen.secondsLeft = std::max(0.0f, S().settings.rewardSeconds);
            showing.rewardAt = S().clock + showing.screen.secondsLeft;
            showing.screen.closable = false;
            showing.onReward = std::move(onReward);
        }
        // Set before presenting, because the snapshot is read from here.
        S().showing = std::move(showing);
        Queue([self] { self->OnAdFullScreenContentOpened.Invoke(); });
        Present();
    }

    // Null once the view is gone or after Reset, so callers must check. Callbacks keep the id and
    // look it up again here instead of holding a pointer.
    static BannerState* Banner(uint64_t id) {
        auto found = S().banners.find(id);
        return found == S().banners.end() ? nullptr : &found->second;
    }

    // The banner on screen: the newest loaded, visible one.
    static std::pair<uint64_t, BannerState*> ShownBanner() {
        // Ids only grow and the map is sorted by them, so walking backwards meets the newest
        // first. With banners 1, 2 and 3 loaded and 3 hidden, 2 is shown.
        for (auto it = S().banners.rbegin(); it != S().banners.rend(); ++it) {
            if (it->second.loaded && it->second.visible && !it->second.destroyed) {
                return {it->first, &it->second};
            }
        }
        return {0, nullptr};
    }

    // Looks the banner up again when the event runs: a view destroyed in between is skipped
    // instead of being called through a dead pointer.
    static void QueueBannerEvent(uint64_t id, Event<> BannerView::*event) {
        Queue([id, event] {
            if (BannerState* banner = Banner(id); banner != nullptr && !banner->destroyed) {
                (banner->view->*event).Invoke();
            }
        });
    }
};

using Internals = AdsInternals;

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code_) + ", Domain: " + GetDomain() + ", Message: " + message_;
}

std::string ResponseInfo::ToString() const {
    return "{\"ResponseId\":\"" + responseId + "\",\"Adapter\":\"" + adapter + "\",\"UnitId\":\"" + unitId +
           "\"}";
}

void AdsSdk::Initialize() {
    if (Internals::S().initialised) {
        return;
    }
    Internals::S().initialised = true;
    Log::Info("Ads: house ads stand-in initialised");
}

bool AdsSdk::IsInitialized() {
    return Internals::S().initialised;
}

void AdsSdk::SetiOSAppPauseOnBackground(bool pause) {
    Internals::S().iosPause = pause;
}

bool AdsSdk::IOSAppPauseOnBackground() {
    return Internals::S().iosPause;
}

AdsSettings& AdsSdk::Settings() {
    return Internals::S().settings;
}

void AdsSdk::Update(float dt) {
    Internals::State& s = Internals::S();
    if (!s.initialised) {
        return;
    }
    // A negative step counts as zero, so the clock never runs backwards.
    const double step = std::max(0.0f, dt);
    s.clock += step;

    std::vector<std::function<void()>> events;
    // Swapped out first, so handlers can queue more events without disturbing this loop; those run
    // in the next Update.
    events.swap(s.events);
    for (auto& event : events) {
        event();
    }

    std::vector<Internals::PendingLoad> due;
    for (auto& load : s.loads) {
        load.remaining -= step;
    }
    // Loads still waiting stay in front in their order, and the due ones move to their own list
    // before any callback runs. A callback may therefore start another load, which is added to the
    // waiting list and looked at in the next Update.
    auto split = std::stable_partition(s.loads.begin(), s.loads.end(),
                                       [](const Internals::PendingLoad& load) { return load.remaining > 0; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(s.loads.end()));
    s.loads.erase(split, s.loads.end());
    // The load that ran out earliest finishes first: after a long step, -0.4 comes before -0.1.
    // Equal ones keep the order in which they were started.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.remaining < b.remaining; });
    for (auto& load : due) {
        load.finish(Internals::LoadOutcome(load.unitId));
    }

    // An ad still barred from closing is one counting down to its reward. Making it closable here
    // also ends this branch, so the reward is given once.
    if (s.showing && !s.showing->screen.closable) {
        AdsPresentation::FullScreen& screen = s.showing->screen;
        screen.secondsLeft = static_cast<float>(std::max(0.0, s.showing->rewardAt - s.clock));
        if (screen.secondsLeft <= 0) {
            screen.closable = true;
            screen.rewardEarned = true;
            // Called through a copy, and after the flags are set: the handler may close the ad,
            // which destroys the stored function, and it already finds the ad closable.
            if (auto onReward = s.showing->onReward) {
                onReward(s.settings.reward);
            }
        }
    }
    // Presented once at the end, which also covers banners whose loads finished above.
    Internals::Present();
}

// Presenting at once lets a new presenter catch up with the current state. Null detaches the old
// one.
void AdsSdk::SetPresenter(IAdPresenter* presenter) {
    Internals::S().presenter = presenter;
    Internals::Present();
}

IAdPresenter* AdsSdk::Presenter() {
    return Internals::S().presenter;
}

// The page and the banner are filled in independently, so both can be present; either stays empty
// when there is nothing to show.
AdsPresentation AdsSdk::Presentation() {
    AdsPresentation presentation;
    if (Internals::S().showing) {
        presentation.fullScreen = Internals::S().showing->screen;
    }
    if (auto [id, banner] = Internals::ShownBanner(); banner != nullptr) {
        BannerView& view = *banner->view;
        presentation.banner =
            AdsPresentation::Strip{view.Position(), view.Size(), view.UnitId(), banner->creative};
    }
    return presentation;
}

bool AdsSdk::CloseFullScreenAd() {
    Internals::State& s = Internals::S();
    if (!s.showing || !s.showing->screen.closable) {
        return false;
    }
    // Taken out before the slot is cleared, since the ad or banner id is still needed for the
    // closed event. By the time that event runs the slot is free, so its handler can show another
    // ad.
    Internals::Showing closing = std::move(*s.showing);
    s.showing.reset();
    if (closing.ad) {
        Internals::Queue([ad = closing.ad] { ad->OnAdFullScreenContentClosed.Invoke(); });
    } else {
        Internals::QueueBannerEvent(closing.bannerId, &BannerView::OnAdFullScreenContentClosed);
    }
    Internals::Present();
    return true;
}

bool AdsSdk::ClickBanner() {
    Internals::State& s = Internals::S();
    auto [id, banner] = Internals::ShownBanner();
    // Refused while a page is open or when no banner is on screen.
    if (s.showing || banner == nullptr) {
        return false;
    }
    Internals::Showing page;
    // No ad object stands behind this page, so the id tells CloseFullScreenAd which banner gets
    // the closed event.
    page.bannerId = id;
    page.screen.format = AdFormat::Banner;
    page.screen.unitId = banner->view->UnitId();
    page.screen.creative = banner->creative;
    s.showing = std::move(page);
    Internals::QueueBannerEvent(id, &BannerView::OnAdFullScreenContentOpened);
    Internals::Present();
    return true;
}

bool AdsSdk::IsShowingFullScreen() {
    return Internals::S().showing.has_value();
}

int AdsSdk::PendingLoadCount() {
    return static_cast<int>(Internals::S().loads.size());
}

double AdsSdk::Now() {
    return Internals::S().clock;
}

void AdsSdk::Reset() {
    Internals::State& s = Internals::S();
    IAdPresenter* presenter = s.presenter;
    // Banner ids stay unique, since views made before the reset may still be alive.
    uint64_t nextBannerId = s.nextBannerId;
    // Drops waiting loads and queued events without calling them, and leaves the SDK
    // uninitialised. Older views no longer find their entry and count as destroyed. The presenter
    // is kept, and presenting clears what it had drawn.
    s = Internals::State{};
    s.presenter = presenter;
    s.nextBannerId = nextBannerId;
    Internals::Present();
}

// Constructed when the load finishes, so the time to expiry runs from then and not from the
// request.
FullScreenAd::FullScreenAd(AdFormat format, std::string unitId, ResponseInfo response, int creative)
    : format_(format),
      unitId_(std::move(unitId)),
      response_(std::move(response)),
      creative_(creative),
      loadedAt_(AdsSdk::Now()) {}

// Does not look at failShows, so Show can still fail after this returned true.
bool FullScreenAd::CanShowAd() const {
    return !Internals::WhyNotShowable(*this);
}

// Bars later shows; a page already open stays until CloseFullScreenAd.
void FullScreenAd::Destroy() {
    destroyed_ = true;
}

void FullScreenAd::ShowWith(std::function<void(Reward)> onReward) {
    Internals::Show(*this, std::move(onReward));
}

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    Internals::LoadFullScreen<InterstitialAd>(
        unitId, std::move(callback), [](std::string unit, ResponseInfo response, int creative) {
            // The ad must be owned by a shared pointer, because showing it calls shared_from_this,
            // which throws otherwise.
            return std::shared_ptr<InterstitialAd>(
                new InterstitialAd(AdFormat::Interstitial, std::move(unit), std::move(response), creative));
        });
}

void InterstitialAd::Show() {
    ShowWith(nullptr);
}

void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    Internals::LoadFullScreen<RewardedAd>(
        unitId, std::move(callback), [](std::string unit, ResponseInfo response, int creative) {
            return std::shared_ptr<RewardedAd>(
                new RewardedAd(AdFormat::Rewarded, std::move(unit), std::move(response), creative));
        });
}

// The callback is kept only if the ad opens; a refused show drops it.
void RewardedAd::Show(std::function<void(Reward)> onUserEarnedReward) {
    ShowWith(std::move(onUserEarnedReward));
}

void AppOpenAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    Internals::LoadFullScreen<AppOpenAd>(
        unitId, std::move(callback), [](std::string unit, ResponseInfo response, int creative) {
            return std::shared_ptr<AppOpenAd>(
                new AppOpenAd(AdFormat::AppOpen, std::move(unit), std::move(response), creative));
        });
}

void AppOpenAd::Show() {
    ShowWith(nullptr);
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : id_(Internals::S().nextBannerId++), unitId_(std::move(unitId)), size_(size), position_(position) {
    // The entry holds this object's address, through which events and the presentation reach the
    // view, until the destructor erases it.
    Internals::S().banners[id_].view = this;
}

BannerView::~BannerView() {
    // Destroy first takes the banner off the screen while the entry still exists; erasing then
    // makes late loads and events find nothing.
    Destroy();
    Internals::S().banners.erase(id_);
}

void BannerView::LoadAd(const AdRequest&) {
    Internals::BannerState* banner = Internals::Banner(id_);
    if (banner == nullptr || banner->destroyed) {
        return;
    }
    // A newer call makes older loads void: after two calls the first carries 1 while the banner is
    // at 2, so its result is ignored without an event.
    uint64_t generation = ++banner->generation;
    uint64_t id = id_;
    Internals::StartLoad(unitId_, [id, generation](std::optional<AdError> error) {
        Internals::BannerState* state = Internals::Banner(id);
        if (state == nullptr || state->destroyed || state->generation != generation) {
            return;
        }
        // A failed reload leaves loaded as it was, so a banner already on screen stays there.
        if (error) {
            state->view->OnBannerAdLoadFailed.Invoke(*error);
            return;
        }
        // Everything is stored before the event, so the handler sees a loaded banner with its
        // response.
        state->loaded = true;
        state->response = Internals::NewResponse(state->view->UnitId());
        state->creative = Internals::NewCreative();
        state->view->OnBannerAdLoaded.Invoke();
    });
}

// Allows the banner to appear; it is drawn only once loaded, and only if no newer banner takes its
// place.
void BannerView::Show() {
    if (Internals::BannerState* banner = Internals::Banner(id_)) {
        banner->visible = true;
        Internals::Present();
    }
}

void BannerView::Hide() {
    if (Internals::BannerState* banner = Internals::Banner(id_)) {
        banner->visible = false;
        Internals::Present();
    }
}

void BannerView::Destroy() {
    Internals::BannerState* banner = Internals::Banner(id_);
    if (banner == nullptr || banner->destroyed) {
        return;
    }
    // Set before presenting, so the search for the shown banner passes over this one and an older
    // banner can take its place.
    banner->destroyed = true;
    banner->loaded = false;
    Internals::Present();
}

bool BannerView::IsLoaded() const {
    const Internals::BannerState* banner = Internals::Banner(id_);
    return banner != nullptr && banner->loaded;
}

// Tells whether the banner is allowed on screen, not whether it is drawn: it is true before the
// first load has finished.
bool BannerView::IsVisible() const {
    const Internals::BannerState* banner = Internals::Banner(id_);
    return banner != nullptr && banner->visible && !banner->destroyed;
}

bool BannerView::IsDestroyed() const {
    const Internals::BannerState* banner = Internals::Banner(id_);
    // A view without an entry, as after Reset, counts as destroyed.
    return banner == nullptr || banner->destroyed;
}

// Empty until a load has succeeded; a later failed load leaves the previous response.
ResponseInfo BannerView::GetResponseInfo() const {
    const Internals::BannerState* banner = Internals::Banner(id_);
    return banner != nullptr ? banner->response : ResponseInfo{};
}

}  // namespace platform
