/*
 * Finds the rectangles of the screen to draw again by comparing the signed commands of two frames.
 * Find gives each command a hash and its bounds in current_, pairs equal hashes with previous_,
 * and takes the longest run of pairs that kept their order as unchanged; the bounds of the rest
 * are merged into damage_. An early return leaves damage_ as the whole screen. FrameDrawn has to
 * follow, as its swap turns current_ into the list the next Find compares with.
 */
#include "platform/DamageTracker.h"

#include "platform/FrameRecorder.h"
#include "platform/RenderGeometry.h"
#include "platform/TextureCache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>

namespace platform::render {

namespace {
// Folds one value into a running hash. The result depends on the order of the calls, so two fields
// that swap their numbers change the hash.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}
// Takes the exact bit pattern, so no change is too small to count; 0.0 and -0.0 differ too, which
// costs a redraw at most.
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The indices of a longest strictly increasing run (not necessarily contiguous) of the values >= 0.
std::vector<bool> LongestIncreasing(const std::vector<int>& values) {
    std::vector<int> tails;  // index into values of the last element of the best run of each length
    std::vector<int> before(values.size(), -1);
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        if (values[static_cast<size_t>(i)] < 0) {
            continue;
        }
        // tails is ordered by the values it points at, which allows the binary search. For the
        // values 2, 0, 1 it goes from {0} to {1} to {1, 2}, and walking back through before keeps
        // the last two entries: only the command that moved to the front counts as reordered.
        auto at = std::lower_bound(tails.begin(), tails.end(), values[static_cast<size_t>(i)],
                                   [&](int t, int v) { return values[static_cast<size_t>(t)] < v; });
        if (at != tails.begin()) {
            before[static_cast<size_t>(i)] = *(at - 1);
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> kept(values.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[static_cast<size_t>(i)]) {
        kept[static_cast<size_t>(i)] = true;
    }
    return kept;
}
}  // namespace

void DamageTracker::Find(const FrameRecorder& frame, const TextureCache& textures, const IntRect& screen,
                         bool compare, bool partial) {
    // A pixel can differ from the last frame only where a command was added, removed, changed or
    // drawn in another order relative to the others: those commands' places are the damage.
    current_.clear();
    damage_.assign(1, screen);
    if (!compare) {
        return;
    }
    using Command = FrameRecorder::Command;
    const std::vector<Command>& commands = frame.Commands();
    const std::vector<DrawVertex>& vertices = frame.Vertices();
    // What an opaque picture drawn later hides entirely draws no pixel: however it changes, the
    // frame does not (the deal beneath a loading cover).
    // An exact copy draws only its pieces: a picture mostly covered changes only its uncovered edges.
    visible_.assign(commands.size(), false);
    drawn_.assign(commands.size(), IntRect{});
    for (const FrameRecorder::Piece& piece : frame.Pieces()) {
        const size_t command = static_cast<size_t>(piece.command);
        visible_[command] = true;
        if (commands[command].exact) {
            drawn_[command] = drawn_[command].Empty() ? piece.rect : Union(drawn_[command], piece.rect);
        }
    }
    current_.reserve(commands.size());
    for (size_t index = 0; index < commands.size(); ++index) {
        const Command& c = commands[index];
        if (!visible_[index]) {
            // A placeholder keeps current_ parallel to the commands, so that BoundsOf can be
            // indexed by command.
            current_.push_back({0, IntRect{}});
            continue;
        }
        uint64_t h = Mix(static_cast<uint64_t>(c.kind), textures.GenerationOf(c.texture));
        const IntRect clip =
            c.clip >= 0 ? frame.Clips()[static_cast<size_t>(c.clip)] : IntRect{-1, -1, -1, -1};
        for (int v : {c.srcX, c.srcY, c.srcW, c.srcH, clip.x, clip.y, clip.w, clip.h}) {
            h = Mix(h, static_cast<uint64_t>(static_cast<int64_t>(v)));
        }
        h = Mix(h, Bits(c.x) << 32 | Bits(c.y));
        h = Mix(h, Bits(c.w) << 32 | Bits(c.h));
        h = Mix(h, uint64_t{c.r} << 24 | uint64_t{c.g} << 16 | uint64_t{c.b} << 8 | c.a);
        IntRect bounds;
        if (c.kind == Command::Kind::Geometry) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int k = 0; k < c.vertexCount; ++k) {
                const DrawVertex& v = vertices[static_cast<size_t>(c.firstVertex + k)];
                x0 = std::min(x0, v.x);
                y0 = std::min(y0, v.y);
                x1 = std::max(x1, v.x);
                y1 = std::max(y1, v.y);
                h = Mix(h, Bits(v.x) << 32 | Bits(v.y));
                h = Mix(h, Bits(v.u) << 32 | Bits(v.v));
                h = Mix(h, uint64_t{v.r} << 24 | uint64_t{v.g} << 16 | uint64_t{v.b} << 8 | v.a);
            }
            // Without vertices the extremes still hold their start values, turned inside out, so
            // the bounds are set empty.
            bounds = c.vertexCount > 0 ? Around(x0, y0, x1 - x0, y1 - y0) : IntRect{};
        } else if (c.exact) {
            bounds = drawn_[index];
        } else {
            bounds = Around(c.x, c.y, c.w, c.h);
        }
        current_.push_back({h, Intersect(Intersect(bounds, frame.ClipOf(c, screen)), screen)});
    }
    if (!previousValid_) {
        return;
    }
    damage_.clear();
    std::unordered_map<uint64_t, std::vector<int>> unmatched;  // previous commands by hash, last first
    // Filled from the last to the first, so that back() hands out the earliest command of a hash:
    // equal commands pair up in their drawing order and do not look reordered.
    for (int j = static_cast<int>(previous_.size()) - 1; j >= 0; --j) {
        if (!previous_[static_cast<size_t>(j)].bounds.Empty()) {  // drew nothing: nothing to match
            unmatched[previous_[static_cast<size_t>(j)].hash].push_back(j);
        }
    }
    std::vector<int> match(current_.size(), -1);
    std::vector<bool> previousMatched(previous_.size(), false);
    for (size_t i = 0; i < current_.size(); ++i) {
        if (current_[i].bounds.Empty()) {
            continue;
        }
        auto found = unmatched.find(current_[i].hash);
        if (found != unmatched.end() && !found->second.empty()) {
            match[i] = found->second.back();
            previousMatched[static_cast<size_t>(match[i])] = true;
            found->second.pop_back();
        }
    }
    std::vector<bool> kept = LongestIncreasing(match);
    std::vector<IntRect> rects;
    for (size_t i = 0; i < current_.size(); ++i) {
        if (!kept[i]) {
            rects.push_back(current_[i].bounds);
            // The old place can differ although the hashes agree: the bounds of an exact copy come
            // from its pieces, which are not hashed.
            if (match[i] >= 0) {
                rects.push_back(previous_[static_cast<size_t>(match[i])].bounds);
            }
        }
    }
    for (size_t j = 0; j < previous_.size(); ++j) {
        if (!previousMatched[j]) {
            rects.push_back(previous_[j].bounds);
        }
    }
    // Overlapping or touching places are drawn as one; many scattered ones as their bounding box.
    constexpr size_t kMaxRegions = 12;
    for (const IntRect& r : rects) {
        if (r.Empty()) {
            continue;
        }
        IntRect merged = r;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t k = 0; k < damage_.size(); ++k) {
                // Grown by one pixel on each side, so that rectangles sharing just an edge meet: x
                // 0 to 10 grows to 11 and overlaps one that starts at 10. After a union the search
                // starts again, as the larger box may reach regions already passed.
                IntRect grown{merged.x - 1, merged.y - 1, merged.w + 2, merged.h + 2};
                if (!Intersect(grown, damage_[k]).Empty()) {
                    merged = Union(merged, damage_[k]);
                    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(k));
                    grew = true;
                    break;
                }
            }
        }
        damage_.push_back(merged);
    }
    int64_t area = 0;
    for (const IntRect& r : damage_) {
        area += r.Area();
    }
    // Past half of the screen it is redrawn whole: of 100 by 100 pixels, 5000 damaged ones stay as
    // regions and 5001 do not. The regions no longer overlap here, so their areas add up exactly.
    if (!damage_.empty() && (!partial || damage_.size() > kMaxRegions || area * 2 > screen.Area())) {
        damage_.assign(1, screen);
    }
}

}  // namespace platform::render
