/*
 * Holds a fixed set of point lists for the dance and lets code reach them either as plain fields
 * or by walking a table. Points are stored as fractions, so whoever places a figure scales them by
 * the size of the dance area. Figures() pairs a text name with a pointer to the matching field,
 * which lets one loop read or fill the lists of whichever AnimationSettings object it is given.
 * Load() fetches such an object from the platform resources. The field list, the table and
 * FigureCount describe the same set and have to change together.
 */
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Resources.h"

// A point of a dance figure in fractions of the dance area: x from its left edge, y from its top
// edge (screen convention, y grows downward), both 0 to 1.
struct DancePoint {
    // In an area 800 wide, 0.25 puts the point 200 from the left edge.
    float x = 0.0f;
    // In an area 600 high, 0.25 puts the point 150 below the top edge. For a space whose y grows
    // upward the fraction has to be flipped to 1 - y, here 0.75.
    float y = 0.0f;
};

// A closed figure: the last point joins back to the first.
using DancePointSet = std::vector<DancePoint>;

// A newly constructed object has every list empty, so code that takes a first point or a remainder
// by size() must check for an empty figure. Copying the struct copies all 81 vectors, so pass it
// by reference or keep the shared pointer from Load().
struct AnimationSettings {
    DancePointSet TriangleUp;
    DancePointSet TriangleDown;
    DancePointSet LeftArrow;
    DancePointSet RightArrow;
    DancePointSet CenterCircl;
    DancePointSet Perimetre;
    // This field stands between Perimetre and Perimetre2, so table positions do not follow the
    // numbers in the names: counting from 0, Perimetre is entry 5, Star 6 and Perimetre2 7.
    DancePointSet Star;
    DancePointSet Perimetre2;
    DancePointSet Perimetre3;
    DancePointSet Perimetre4;
    DancePointSet PerTraingles1;
    DancePointSet PerTraingles2;
    DancePointSet PerTraingles3;
    DancePointSet PerTraingles4;
    DancePointSet ScheduleTraingles1;
    DancePointSet ScheduleTraingles2;
    DancePointSet ScheduleTraingles3;
    DancePointSet ScheduleTraingles4;
    DancePointSet ScheduleUp;
    DancePointSet ScheduleDown;
    DancePointSet OECDCircl;
    DancePointSet OECDArrow1;
    DancePointSet OECDArrow2;
    DancePointSet VerLine;
    DancePointSet HorLine;
    DancePointSet MountUp;
    DancePointSet MountDown;
    DancePointSet Fountain;
    DancePointSet MalteseCross1;
    DancePointSet MalteseCross2;
    DancePointSet MalteseCross3;
    DancePointSet MalteseCross4;
    DancePointSet BigMalCross1;
    DancePointSet BigMalCross2;
    DancePointSet BigMalCross3;
    DancePointSet BigMalCross4;
    // The number runs on across different stems here (CirclVerHor1, CirclVer2, CirclHor3), as it
    // does in the four Liliya fields, so a name built from one stem plus a counter would miss some
    // of them.
    DancePointSet CirclVerHor1;
    DancePointSet CirclVer2;
    DancePointSet CirclHor3;
    DancePointSet LiliyaLeft1;
    DancePointSet LiliyaRight2;
    DancePointSet LiliyaCentr3;
    DancePointSet LiliyaHor4;
    // The nine CirclLines lists are consecutive, entries 43 to 51 of the table counting from 0.
    DancePointSet CirclLines1;
    DancePointSet CirclLines2;
    DancePointSet CirclLines3;
    DancePointSet CirclLines4;
    DancePointSet CirclLines5;
    DancePointSet CirclLines6;
    DancePointSet CirclLines7;
    DancePointSet CirclLines8;
    DancePointSet CirclLines9;
    DancePointSet Atom1;
    DancePointSet Atom2;
    DancePointSet Atom3;
    DancePointSet Atom4;
    DancePointSet Triquctrum1;
    DancePointSet Triquctrum2;
    DancePointSet Triquctrum3;
    DancePointSet Triquctrum4;
    DancePointSet Circulation;
    DancePointSet FourSquare1;
    DancePointSet FourSquare2;
    DancePointSet FourSquare3;
    DancePointSet FourSquare4;
    DancePointSet QuadroStar1;
    DancePointSet QuadroStar2;
    DancePointSet QuadroStar3;
    DancePointSet Labirint1;
    DancePointSet Labirint2;
    DancePointSet Magendovid1;
    DancePointSet Magendovid2;
    DancePointSet Hurt1;
    DancePointSet Hurt2;
    DancePointSet Peak1;
    DancePointSet Peak2;
    DancePointSet Cross1;
    DancePointSet Cross2;
    DancePointSet Cross3;
    DancePointSet Cross4;
    DancePointSet ThreeCross;

    // Must equal the number of rows in Figures(). One row too many fails to compile, but one too
    // few compiles and leaves a last pair with a null name and a null member pointer, which a loop
    // over the table would then use.
    static constexpr int FigureCount = 81;
    using Member = DancePointSet AnimationSettings::*;

    // Every point set with its name, in declaration order.
    static const std::array<std::pair<const char*, Member>, FigureCount>& Figures() {
        // Built on the first call and kept until the program ends. The entries hold pointers to
        // members, not to data, so the one table serves every object: settings.*entry.second gives
        // that object's list. The names are separate literals, so renaming a field does not change
        // its string, and a lookup by name needs the exact spelling used here. The outer braces
        // are for the std::array and the inner ones for the C array inside it.
        static const std::array<std::pair<const char*, Member>, FigureCount> figures{{
            {"TriangleUp", &AnimationSettings::TriangleUp},
            {"TriangleDown", &AnimationSettings::TriangleDown},
            {"LeftArrow", &AnimationSettings::LeftArrow},
            {"RightArrow", &AnimationSettings::RightArrow},
            {"CenterCircl", &AnimationSettings::CenterCircl},
            {"Perimetre", &AnimationSettings::Perimetre},
            {"Star", &AnimationSettings::Star},
            {"Perimetre2", &AnimationSettings::Perimetre2},
            {"Perimetre3", &AnimationSettings::Perimetre3},
            {"Perimetre4", &AnimationSettings::Perimetre4},
            {"PerTraingles1", &AnimationSettings::PerTraingles1},
            {"PerTraingles2", &AnimationSettings::PerTraingles2},
            {"PerTraingles3", &AnimationSettings::PerTraingles3},
            {"PerTraingles4", &AnimationSettings::PerTraingles4},
            {"ScheduleTraingles1", &AnimationSettings::ScheduleTraingles1},
            {"ScheduleTraingles2", &AnimationSettings::ScheduleTraingles2},
            {"ScheduleTraingles3", &AnimationSettings::ScheduleTraingles3},
            {"ScheduleTraingles4", &AnimationSettings::ScheduleTraingles4},
            {"ScheduleUp", &AnimationSettings::ScheduleUp},
            {"ScheduleDown", &AnimationSettings::ScheduleDown},
            {"OECDCircl", &AnimationSettings::OECDCircl},
            {"OECDArrow1", &AnimationSettings::OECDArrow1},
            {"OECDArrow2", &AnimationSettings::OECDArrow2},
            {"VerLine", &AnimationSettings::VerLine},
            {"HorLine", &AnimationSettings::HorLine},
            {"MountUp", &AnimationSettings::MountUp},
            {"MountDown", &AnimationSettings::MountDown},
            {"Fountain", &AnimationSettings::Fountain},
            {"MalteseCross1", &AnimationSettings::MalteseCross1},
            {"MalteseCross2", &AnimationSettings::MalteseCross2},
            {"MalteseCross3", &AnimationSettings::MalteseCross3},
            {"MalteseCross4", &AnimationSettings::MalteseCross4},
            {"BigMalCross1", &AnimationSettings::BigMalCross1},
            {"BigMalCross2", &AnimationSettings::BigMalCross2},
            {"BigMalCross3", &AnimationSettings::BigMalCross3},
            {"BigMalCross4", &AnimationSettings::BigMalCross4},
            {"CirclVerHor1", &AnimationSettings::CirclVerHor1},
            {"CirclVer2", &AnimationSettings::CirclVer2},
            {"CirclHor3", &AnimationSettings::CirclHor3},
            {"LiliyaLeft1", &AnimationSettings::LiliyaLeft1},
            {"LiliyaRight2", &AnimationSettings::LiliyaRight2},
            {"LiliyaCentr3", &AnimationSettings::LiliyaCentr3},
            {"LiliyaHor4", &AnimationSettings::LiliyaHor4},
            {"CirclLines1", &AnimationSettings::CirclLines1},
            {"CirclLines2", &AnimationSettings::CirclLines2},
            {"CirclLines3", &AnimationSettings::CirclLines3},
            {"CirclLines4", &AnimationSettings::CirclLines4},
            {"CirclLines5", &AnimationSettings::CirclLines5},
            {"CirclLines6", &AnimationSettings::CirclLines6},
            {"CirclLines7", &AnimationSettings::CirclLines7},
            {"CirclLines8", &AnimationSettings::CirclLines8},
            {"CirclLines9", &AnimationSettings::CirclLines9},
            {"Atom1", &AnimationSettings::Atom1},
            {"Atom2", &AnimationSettings::Atom2},
            {"Atom3", &AnimationSettings::Atom3},
            {"Atom4", &AnimationSettings::Atom4},
            {"Triquctrum1", &AnimationSettings::Triquctrum1},
            {"Triquctrum2", &AnimationSettings::Triquctrum2},
            {"Triquctrum3", &AnimationSettings::Triquctrum3},
            {"Triquctrum4", &AnimationSettings::Triquctrum4},
            {"Circulation", &AnimationSettings::Circulation},
            {"FourSquare1", &AnimationSettings::FourSquare1},
            {"FourSquare2", &AnimationSettings::FourSquare2},
            {"FourSquare3", &AnimationSettings::FourSquare3},
            {"FourSquare4", &AnimationSettings::FourSquare4},
            {"QuadroStar1", &AnimationSettings::QuadroStar1},
            {"QuadroStar2", &AnimationSettings::QuadroStar2},
            {"QuadroStar3", &AnimationSettings::QuadroStar3},
            {"Labirint1", &AnimationSettings::Labirint1},
            {"Labirint2", &AnimationSettings::Labirint2},
            {"Magendovid1", &AnimationSettings::Magendovid1},
            {"Magendovid2", &AnimationSettings::Magendovid2},
            {"Hurt1", &AnimationSettings::Hurt1},
            {"Hurt2", &AnimationSettings::Hurt2},
            {"Peak1", &AnimationSettings::Peak1},
            {"Peak2", &AnimationSettings::Peak2},
            {"Cross1", &AnimationSettings::Cross1},
            {"Cross2", &AnimationSettings::Cross2},
            {"Cross3", &AnimationSettings::Cross3},
            {"Cross4", &AnimationSettings::Cross4},
            {"ThreeCross", &AnimationSettings::ThreeCross},
        }};
        // The reference stays valid after the call, so callers may keep it or pointers to its rows
        // without copying.
        return figures;
    }

    // Raises "Asset can't found" when none is registered.
    static std::shared_ptr<AnimationSettings> Load() {
        // The string is the lookup key and has to match the name the asset is registered under;
        // the compiler does not tie it to the type name. The returned pointer keeps the settings
        // alive for as long as the caller holds it.
        return platform::Resources::Load<AnimationSettings>("AnimationSettings");
    }
};
