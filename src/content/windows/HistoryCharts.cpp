/*
 * Paints three charts as sprites, each through a painter handed to art::MakeSprite. The public
 * methods share one path: take the pixels per window unit as u, let Chart turn the requested size
 * into pixels, then inside the painter call Frame for card, title and plot box, draw grid lines,
 * and lay the data over them. The sizes written in the painters are window units multiplied by u,
 * while w and h are already pixels. The painters capture copies of the vectors, so they do not
 * depend on the caller's data. Empty data still gives a titled card with its grid.
 */
#include "content/windows/HistoryCharts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Paint.h"
#include "content/windows/WindowArt.h"
#include "persistence/TextFormat.h"

namespace {

using art::Box;
using art::Hex;
using art::Rgb;

constexpr const char* kFont = "DejaVuSans.ttf";
constexpr const char* kBold = "DejaVuSans-Bold.ttf";
const Rgb kInk = Hex(0x2b3038);
const Rgb kSoftInk = Hex(0x61666f);
const Rgb kGreen = Hex(0x2f9e57);
const Rgb kSlate = Hex(0x5d6b7e);
const Rgb kGold = Hex(0xf5c742);
const Rgb kGrid = Hex(0x2b3038, 0.12);

int Px(float units) {
    // Rounds to whole pixels and never returns less than 1, so a tiny or zero size still gives a
    // picture with an area.
    return std::max(1, static_cast<int>(std::lround(units * window_art::PixelsPerUnit())));
}

// The card behind a chart, its title, and the plot box inside it (returned).
Box Frame(cairo_t* cr, double w, double h, double u, const std::string& title) {
    Box body{2 * u, 2 * u, w - 4 * u, h - 4 * u};
    art::RoundedRect(cr, body, 22 * u);
    art::SetColor(cr, Rgb{0.17, 0.19, 0.22, 0.07});
    cairo_fill(cr);
    art::DrawTextIn(cr, kBold, title, {24 * u, 8 * u, w - 48 * u, 34 * u}, kInk);
    // The left margin of 84 units leaves room for the axis labels that Gridline writes outside the
    // plot. The margins left over are 24 units on the right (108 - 84) and 20 at the bottom (76 -
    // 56).
    return {84 * u, 56 * u, w - 108 * u, h - 76 * u};
}

// One size for every axis label, right-aligned to `right`, centred on y.
void LabelRight(cairo_t* cr, const char* font, const std::string& text, double right, double y, double size,
                const Rgb& color) {
    // DrawTextAt takes the centre of the text, so the measured width is halved to make the right
    // edge land on `right`.
    const art::TextExtent extent = art::MeasureText(cr, font, size, text);
    art::DrawTextAt(cr, font, size, text, right - extent.width / 2, y, color);
}

void Gridline(cairo_t* cr, const Box& plot, double y, double u, const std::string& label) {
    cairo_move_to(cr, plot.x, y);
    cairo_line_to(cr, plot.x + plot.w, y);
    art::SetColor(cr, kGrid);
    // At low resolution 1.5 units can be less than a pixel; the floor of 1 keeps the line visible.
    cairo_set_line_width(cr, std::max(1.0, 1.5 * u));
    cairo_stroke(cr);
    LabelRight(cr, kFont, label, plot.x - 10 * u, y, 19 * u, kSoftInk);
}

void Note(cairo_t* cr, const Box& plot, double u, const std::string& text) {
    art::DrawTextIn(cr, kFont, text, {plot.x, plot.Cy() - 16 * u, plot.w, 32 * u}, kSoftInk);
}

platform::SpritePtr Chart(const std::string& name, platform::Vector2 size, art::PaintFn paint) {
    return art::MakeSprite(name, Px(size.x), Px(size.y), std::move(paint));
}

}  // namespace

platform::SpritePtr HistoryCharts::WinRates(const std::vector<WeekRate>& weeks, platform::Vector2 size) {
    const double u = window_art::PixelsPerUnit();
    return Chart("History win rates", size, [weeks, u](cairo_t* cr, double w, double h) {
        Box plot = Frame(cr, w, h, u, "Win rate per week, last " + std::to_string(weeks.size()) + " weeks");
        for (int percent : {0, 50, 100}) {
            // Cairo's y grows downwards, hence the 1 minus: 100 percent lies at plot.y, 50 in the
            // middle, 0 on the lower edge.
            Gridline(cr, plot, plot.y + plot.h * (1 - percent / 100.0), u, std::to_string(percent) + "%");
        }
        // Leaves before the slot width is divided by the number of weeks.
        if (weeks.empty()) {
            return;
        }
        const double slot = plot.w / static_cast<double>(weeks.size());
        bool any = false;
        for (size_t i = 0; i < weeks.size(); ++i) {
            const double x = plot.x + slot * static_cast<double>(i);
            // A negative rate stands for a week without games; 0 is a real rate, with games played
            // and none won.
            const int rate = weeks[i].Rate();
            if (rate < 0) {
                // A week without games: a small mark on the base line, not a bar of zero.
                cairo_arc(cr, x + slot / 2, plot.y + plot.h, 3 * u, 0, 2 * M_PI);
                art::SetColor(cr, kGrid.Alpha(0.35));
                cairo_fill(cr);
                continue;
            }
            any = true;
            const double top = plot.y + plot.h * (1 - rate / 100.0);
            // The bar takes the middle 64 percent of its slot, with 18 percent free on each side.
            // A rate of 0 would have no height, so the bar is at least 2 units high and still
            // differs from the mark of an empty week.
            Box bar{x + slot * 0.18, top, slot * 0.64, std::max(2 * u, plot.y + plot.h - top)};
            // The corner radius is tied to the width too, so that narrow bars with many weeks keep
            // a proper shape.
            art::RoundedRect(cr, bar, std::min(6 * u, bar.w / 3));
            art::SetColor(cr, kGreen);
            cairo_fill(cr);
        }
        if (!any) {
            Note(cr, plot, u, "No games in these weeks");
        }
    });
}

platform::SpritePtr HistoryCharts::Times(const std::vector<int>& seconds, int best, platform::Vector2 size) {
    const double u = window_art::PixelsPerUnit();
    return Chart("History times", size, [seconds, best, u](cairo_t* cr, double w, double h) {
        Box plot = Frame(cr, w, h, u, "Time of each won game");
        // The top of the scale. It is the divisor in point(), so it is at least 1 even if every
        // time is 0; without wins 60 seconds only serves to label the axis.
        const int most =
            seconds.empty() ? 60 : std::max(1, *std::max_element(seconds.begin(), seconds.end()));
        // Room above the slowest game for the best time's label.
        plot.y += 0.2 * plot.h;
        // The top edge has just moved down by a fifth of the full height, so shrinking to 0.8
        // leaves the base line where it was. Swapping the two lines would shift by a fifth of the
        // reduced height and move the base.
        plot.h *= 0.8;
        Gridline(cr, plot, plot.y + plot.h, u, "0");
        Gridline(cr, plot, plot.y, u, TextFormat::FormatTime(most));
        if (seconds.empty()) {
            Note(cr, plot, u, "No wins yet");
            return;
        }
        // The first and last points sit in from the plot's ends so that the best time's star covers no label.
        const double inset = 20 * u;
        // n points have n - 1 gaps: five wins share the inset width in four steps. A single win
        // has no gap, and point() puts it in the middle instead.
        const double step =
            seconds.size() > 1 ? (plot.w - 2 * inset) / static_cast<double>(seconds.size() - 1) : 0;
        // Maps a game to its place in the plot. With a slowest time of 200, a game of 50 seconds
        // lies three quarters of the way down (1 - 50/200).
        auto point = [&](size_t i) {
            const double x = seconds.size() > 1 ? plot.x + inset + step * static_cast<double>(i) : plot.Cx();
            return std::pair{x, plot.y + plot.h * (1 - seconds[i] / static_cast<double>(most))};
        };
        for (size_t i = 0; i < seconds.size(); ++i) {
            auto [x, y] = point(i);
            i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        art::SetColor(cr, kSlate.Alpha(0.6));
        cairo_set_line_width(cr, 3 * u);
        cairo_stroke(cr);
        // The dots come after the line is stroked, so they cover it. The stroke also clears the
        // path; otherwise the first arc would be joined to the line's last point.
        for (size_t i = 0; i < seconds.size(); ++i) {
            auto [x, y] = point(i);
            cairo_arc(cr, x, y, 5 * u, 0, 2 * M_PI);
            art::SetColor(cr, kSlate);
            cairo_fill(cr);
        }
        // `best` is an index into `seconds`, not a time. An index outside the list, such as -1,
        // draws no star.
        if (best >= 0 && best < static_cast<int>(seconds.size())) {
            auto [x, y] = point(static_cast<size_t>(best));
            art::StarPath(cr, x, y, 15 * u, 7 * u, 5, -M_PI / 2);
            art::SetColor(cr, kGold);
            // Keeps the star's path after filling, because the outline below strokes the same
            // path.
            cairo_fill_preserve(cr);
            art::SetColor(cr, kInk);
            cairo_set_line_width(cr, 1.5 * u);
            cairo_stroke(cr);
            const std::string label = "best " + TextFormat::FormatTime(seconds[static_cast<size_t>(best)]);
            const double size = 20 * u;
            const double width = art::MeasureText(cr, kBold, size, label).width;
            // Beside the star, on the side with room, a little above it.
            const bool right = x + 24 * u + width <= plot.x + plot.w;
            // DrawTextAt centres the text, so half its width is added or taken away to leave 22
            // units between the star's centre and the near end of the label.
            const double cx = right ? x + 22 * u + width / 2 : x - 22 * u - width / 2;
            art::DrawTextAt(cr, kBold, size, label, cx, y - 14 * u, kInk);
        }
    });
}

platform::SpritePtr HistoryCharts::Scores(const std::vector<int>& scores, platform::Vector2 size) {
    const double u = window_art::PixelsPerUnit();
    return Chart("History scores", size, [scores, u](cairo_t* cr, double w, double h) {
        Box plot = Frame(cr, w, h, u, "Score of each game");
        // Both ends start at 0, so the zero line is inside the scale even when all scores have the
        // same sign.
        int high = 0;
        int low = 0;
        for (int s : scores) {
            high = std::max(high, s);
            low = std::min(low, s);
        }
        // Happens when there are no scores or all are 0. A range of 1 avoids dividing by zero
        // below.
        if (high == low) {
            high = low + 1;
        }
        const double span = static_cast<double>(high) - low;
        // The zero line divides the plot by the share of the positive range: for scores from -100
        // to 300 the span is 400 and zero lies at 300/400, three quarters down.
        const double zero = plot.y + plot.h * (high / span);
        Gridline(cr, plot, plot.y, u, TextFormat::FormatScore(high));
        Gridline(cr, plot, zero, u, "0");
        if (low < 0) {
            Gridline(cr, plot, plot.y + plot.h, u, TextFormat::FormatScore(low));
        }
        if (scores.empty()) {
            Note(cr, plot, u, "No games yet");
            return;
        }
        // Counts at least 12 slots, so a few games give narrow bars from the left instead of a few
        // huge ones: three games fill a quarter of the plot.
        const double slot = plot.w / static_cast<double>(std::max<size_t>(scores.size(), 12));
        for (size_t i = 0; i < scores.size(); ++i) {
            const double x = plot.x + slot * static_cast<double>(i);
            const double y = plot.y + plot.h * ((high - scores[i]) / span);
            // A bar runs between the score and the zero line, so its top is whichever is higher on
            // the card: the score when positive, the zero line when negative. A score of 0 still
            // gets a strip 2 units high.
            Box bar{x + slot * 0.15, std::min(y, zero), slot * 0.7, std::max(2 * u, std::abs(zero - y))};
            cairo_rectangle(cr, bar.x, bar.y, bar.w, bar.h);
            art::SetColor(cr, scores[i] >= 0 ? kGreen : Hex(0xd9443c));
            cairo_fill(cr);
        }
    });
}
