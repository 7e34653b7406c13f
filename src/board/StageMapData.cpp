/*
 * Turns a level's JSON text into a StageMapData record, unpacks the decimal-packed integers it
 * holds, and lists what would keep the board from playing it. ParseStageMapData streams the text
 * through a SAX handler and throws on broken JSON or wrong types, but does not judge the numbers.
 * ValidateStageMapData does that on a finished record and gathers its findings as text instead of
 * stopping at the first. The small decoders split numbers without checking them, so the validator
 * tests for negative values before it relies on a decoded part.
 */
#include "board/StageMapData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "board/ConnectionLink.h"
#include "board/DropChains.h"
#include "board/RailTrack.h"

namespace {

using platform::Json;

// Event handler for nlohmann's SAX reader that fills the record as the text streams by.
class StageMapDataReader {
public:
    // Keeps a reference, so the record must outlive the reader. After a failed parse it may be
    // partly filled.
    explicit StageMapDataReader(StageMapData& record) : record_(record) {}

    const std::string& error() const { return error_; }

    // Inside an array a null is an error, because dropping it would shift the later entries, and
    // the three object arrays are matched by index.
    bool null() {
        if (Ignoring()) return EndScalar();
        if (inArray_) return Fail("entry " + std::to_string(arrayField_->size()) + " is null, not an integer");
        if (depth_ == 0) return Fail("expected a JSON object");
        // A null value reads like a missing key: the field keeps its default.
        return EndScalar();
    }
    bool boolean(bool) { return Scalar("a boolean"); }
    // A whole number written as 5.0 is refused here too, as is an integer too large for 64 bits,
    // which the library hands over as a float.
    bool number_float(Json::number_float_t, const Json::string_t&) { return Scalar("a number with a fraction"); }
    bool string(Json::string_t&) { return Scalar("a string"); }
    bool binary(Json::binary_t&) { return Scalar("binary data"); }

    // The library sends negative integers here and the others to number_unsigned, so both range
    // tests are needed. Each is made in the incoming type, before the value is narrowed.
    bool number_integer(Json::number_integer_t value) { return Integer(value >= INT_MIN && value <= INT_MAX, value); }
    // A value above the 64-bit signed range would change in the cast, but by then the comparison
    // has already marked it as not fitting.
    bool number_unsigned(Json::number_unsigned_t value) {
        return Integer(value <= static_cast<Json::number_unsigned_t>(INT_MAX), static_cast<std::int64_t>(value));
    }

    bool start_object(std::size_t) { return StartContainer(false); }
    bool end_object() { return EndContainer(); }
    bool start_array(std::size_t) { return StartContainer(true); }
    bool end_array() { return EndContainer(); }

    // Leaves exactly one of three states for the value that follows: an int target, an array
    // target, or an unknown key. The value callbacks rely on this and dereference the target
    // without a further test.
    bool key(Json::string_t& name) {
        // Keys nested in a skipped value must not replace the state of the unknown key around
        // them.
        if (skipDepth_ > 0) return true;
        intField_ = nullptr;
        arrayField_ = nullptr;
        key_ = name;
        unknownKey_ = false;
        if (name == "stageNum")
            intField_ = &record_.stageNum;
        else if (name == "moveCount")
            intField_ = &record_.moveCount;
        else if (name == "mapSize")
            intField_ = &record_.mapSize;
        else if (name == "basicBlocks")
            arrayField_ = &record_.basicBlocks;
        else if (name == "multimapOrder")
            arrayField_ = &record_.multimapOrder;
        else if (name == "tiles")
            arrayField_ = &record_.tiles;
        else if (name == "missions")
            arrayField_ = &record_.missions;
        else if (name == "object_XY")
            arrayField_ = &record_.object_XY;
        else if (name == "object_EtcID")
            arrayField_ = &record_.object_EtcID;
        else if (name == "object_ColorHp")
            arrayField_ = &record_.object_ColorHp;
        else
            unknownKey_ = true;
        return true;
    }

    // Called for syntax errors. An error already recorded by a callback is kept, since it names
    // the key and is more precise.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        if (error_.empty()) error_ = std::string("not valid JSON: ") + ex.what();
        return false;
    }

private:
    // True while the value belongs to a key the record does not have.
    bool Ignoring() const { return skipDepth_ > 0 || (depth_ == 1 && unknownKey_); }

    // The false travels back through the callback to the library, which stops parsing at once. The
    // key is left out while none has been read, as when the text begins with an array.
    bool Fail(const std::string& what) {
        error_ = key_.empty() ? what : "key '" + key_ + "': " + what;
        return false;
    }

    // The value of an unknown key is over, so the flag is lowered. Inside a skipped container it
    // has to stay up until the outermost bracket closes, which EndContainer sees to.
    bool EndScalar() {
        if (skipDepth_ == 0 && depth_ == 1) unknownKey_ = false;
        return true;
    }

    // Reached by values that can never be an integer. An ignored key accepts them; otherwise the
    // message depends on whether an entry, an array or a single integer was due.
    bool Scalar(const char* kind) {
        if (Ignoring()) return EndScalar();
        if (depth_ == 0) return Fail("expected a JSON object");
        // The array's current size is the index of the entry being read, counted from 0, because
        // nothing has been appended for it yet.
        if (inArray_) return Fail("entry " + std::to_string(arrayField_->size()) + " is " + kind + ", not an integer");
        return Fail(std::string(arrayField_ ? "expected an array of integers, got " : "expected an integer, got ") +
                    kind);
    }

    // The order of the tests matters: a number under an unknown key is let through even if it does
    // not fit an int, and the target pointers are touched only inside the record's object.
    bool Integer(bool fits, std::int64_t value) {
        if (Ignoring()) return EndScalar();
        if (depth_ == 0) return Fail("expected a JSON object");
        if (!fits) {
            return Fail(inArray_ ? "entry " + std::to_string(arrayField_->size()) + " does not fit an int"
                                 : std::string("the value does not fit an int"));
        }
        if (inArray_) {
            arrayField_->push_back(static_cast<int>(value));
            return true;
        }
        if (arrayField_) return Fail("expected an array of integers, got an integer");
        *intField_ = static_cast<int>(value);
        return true;
    }

    // Brackets under an unknown key are merely counted. For the value [1,{"a":2}] skipDepth_ goes
    // 1, 2, 1, 0, and at 0 the reader listens again.
    bool StartContainer(bool isArray) {
        if (Ignoring()) {
            ++skipDepth_;
            return true;
        }
        // The outermost value must be an object; from here on depth_ is 1 until that object
        // closes.
        if (depth_ == 0) {
            if (isArray) return Fail("expected a JSON object");
            depth_ = 1;
            return true;
        }
        if (inArray_) {
            return Fail("entry " + std::to_string(arrayField_->size()) + " is " + (isArray ? "an array" : "an object") +
                        ", not an integer");
        }
        if (!isArray || !arrayField_)
            return Fail(std::string(arrayField_ ? "expected an array of integers, got " : "expected an integer, got ") +
                        (isArray ? "an array" : "an object"));
        // A repeated key replaces the earlier value, as the JSON tree reader does.
        arrayField_->clear();
        inArray_ = true;
        return true;
    }

    // Tests the innermost state first: a skipped value, then an array, then the record.
    // StartContainer refuses other nesting, so the last case can only be the record's own object.
    bool EndContainer() {
        if (skipDepth_ > 0) {
            if (--skipDepth_ == 0) unknownKey_ = false;
            return true;
        }
        if (inArray_) {
            inArray_ = false;
            return true;
        }
        depth_ = 0;  // the record's own object closed
        return true;
    }

    StageMapData& record_;
    std::string error_;
    // The latest key of the record's own object, kept for error messages; keys inside skipped
    // values do not change it.
    std::string key_;
    int depth_ = 0;      // 1 inside the record's object
    int skipDepth_ = 0;  // nesting inside a value of an unknown key
    bool unknownKey_ = false;
    bool inArray_ = false;
    // Where the current key's value goes. At most one of the two pointers is set, and both are
    // null for an unknown key.
    int* intField_ = nullptr;
    std::vector<int>* arrayField_ = nullptr;
};

// Whether the screen holds a cell that is not VOID; tiles holds the whole board.
bool ScreenHasCell(const StageMapData& r, MapSize size, ScreenPos screen) {
    // The tiles are indexed without a bounds test, so the caller must first know that their number
    // matches the board and that the screen lies on it.
    const MapCell topLeft = screen.TopLeft();
    for (int y = topLeft.y; y < topLeft.y + kScreenCells; ++y)
        for (int x = topLeft.x; x < topLeft.x + kScreenCells; ++x) {
            const int entry = r.tiles[static_cast<std::size_t>(size.TileIndex({x, y}))];
            // A negative entry is reported on its own row and does not count as a cell. Decoded,
            // it could pass for a kind other than VOID.
            if (entry >= 0 && DecodeTile(entry).tileKind != ETileKind::VOID) return true;
        }
    return false;
}

std::string BoardText(MapSize size) {
    return std::to_string(size.Columns()) + "x" + std::to_string(size.Rows()) + " board";
}

// NONE is accepted as a colour value, so the range includes both ends.
bool IsColor(int value) { return value >= 0 && value <= static_cast<int>(EColor::NONE); }

// Kinds whose colour field is an EColor; the others ignore it or read it as something else
// (a rail's power).
bool ColourIsRead(EID id) {
    // A kind not listed here gets its colour checked. A new kind that uses the field for something
    // else must be added to the list, or valid levels will be reported.
    switch (id) {
        case EID::BLANK:
        case EID::SPECIAL_TILE:
        case EID::TARGET_RELIC:
        case EID::BARRICADE:
        case EID::TUNNEL_ENTRANCE:
        case EID::TUNNEL_EXIT:
        case EID::RAIL:
            return false;
        default:
            return true;
    }
}

// Writes problems in one form, "source: field: what", straight into the caller's list. It holds
// references to the source name and the list, so it must not outlive either.
class Checker {
public:
    Checker(const std::string& source, std::vector<std::string>& problems) : source_(source), problems_(problems) {}

    void Add(const std::string& field, const std::string& what) {
        problems_.push_back(source_ + ": " + field + ": " + what);
    }
    static std::string At(const char* field, std::size_t index) {
        return std::string(field) + "[" + std::to_string(index) + "]";
    }

private:
    const std::string& source_;
    std::vector<std::string>& problems_;
};

// weight/count * 10000 + EID * 10 + colour, shared by the spawn table and the missions.
void CheckBlockEntry(Checker& check, const char* field, std::size_t index, int entry) {
    const std::string at = Checker::At(field, index);
    if (entry < 0) {
        check.Add(at, std::to_string(entry) + " is negative");
        return;
    }
    // For 250031 the remainder by 10000 is 31, which gives kind 3 and colour 1; the 25 in front is
    // the weight or count. Kind and colour are tested separately, so one entry can bring two
    // reports.
    int id = (entry % 10000) / 10;
    int colour = (entry % 10000) % 10;
    if (!IsKnownEID(id)) check.Add(at, std::to_string(entry) + ": kind " + std::to_string(id) + " is no EID");
    if (!IsColor(colour))
        check.Add(at, std::to_string(entry) + ": colour " + std::to_string(colour) + " is no EColor (0 to 6)");
}

bool IsRopeDirection(const PlacedObject& o) {
    // The last two digits of ETC are the direction. The range test depends on the EOneWay values
    // running without a gap from RIGHT_TO_LEFT to UP_TO_LEFT.
    const int direction = o.ETC % 100;
    return direction >= static_cast<int>(EOneWay::RIGHT_TO_LEFT) && direction <= static_cast<int>(EOneWay::UP_TO_LEFT);
}

// Every rope (the links of one order value) must be one open chain or one closed loop, its links
// joined both ways: a rope that falls apart, runs into a loop or shares a cell would burst in part.
void CheckRopes(Checker& check, const StageMapData& r) {
    // The two lists run in parallel: links[i] was read from row indexes[i] of the record's object
    // arrays, which is how a report finds its field.
    struct Group {
        std::vector<ConnectionOnMatrix> links;
        std::vector<std::size_t> indexes;  // of the placed objects
    };
    std::vector<int> orders;  // in order of first appearance
    std::map<int, Group> groups;
    // Shared by all ropes, so two links on one cell are found even if they belong to different
    // ropes. The second is left out of its group, and its own rope may then be reported as broken
    // as well.
    std::set<std::pair<int, int>> taken;
    for (const PlacedObject& o : ReadPlacedObjects(r)) {
        // Links with a bad direction are reported by CheckPlacedObjects and left out here, so that
        // LinkRope gets only directions that name a way through a cell.
        if (o.id != EID::CONNECTION || o.ETC < 0 || !IsRopeDirection(o)) continue;
        const auto index = static_cast<std::size_t>(o.index);
        if (!taken.insert({o.cell.x, o.cell.y}).second) {
            check.Add(Checker::At("object_XY", index),
                      std::to_string(r.object_XY[index]) + ": a second rope link on cell " + CellText(o.cell));
            continue;
        }
        const ConnectionProperty property = DecodeConnection(o);
        auto [at, added] = groups.try_emplace(property.order);
        if (added) orders.push_back(property.order);
        at->second.links.push_back({o.cell, property});
        at->second.indexes.push_back(index);
    }

    for (int order : orders) {
        const std::vector<ConnectionOnMatrix>& group = groups[order].links;
        const std::vector<std::size_t>& indexes = groups[order].indexes;
        const std::string rope = "rope " + std::to_string(order);
        auto field = [&](std::size_t i) {
            return Checker::At("object_EtcID", indexes[i]) + ": " + std::to_string(r.object_EtcID[indexes[i]]);
        };
        // For each link, the positions in the group of the links after and before it; a negative
        // value means there is none.
        const std::vector<RopeLinkIndex> joined = LinkRope(group);
        bool oneWay = false;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const int next = joined[i].next, pre = joined[i].pre;
            // Neighbours must name each other. If link 0 leads to link 1 but link 1 comes from
            // link 2, the report falls on link 0. The else keeps it to one report per link.
            if (next >= 0 && joined[static_cast<std::size_t>(next)].pre != static_cast<int>(i)) {
                check.Add(field(i), rope + ": the link on " + CellText(group[i].matrix) + " leads on to " +
                                        CellText(group[static_cast<std::size_t>(next)].matrix) +
                                        ", whose link does not come from it");
                oneWay = true;
            } else if (pre >= 0 && joined[static_cast<std::size_t>(pre)].next != static_cast<int>(i)) {
                check.Add(field(i), rope + ": the link on " + CellText(group[i].matrix) + " comes from " +
                                        CellText(group[static_cast<std::size_t>(pre)].matrix) +
                                        ", whose link does not lead on to it");
                oneWay = true;
            }
        }
        // The walk below follows next alone, which says something about the whole rope only when
        // the joins hold both ways.
        if (oneWay) continue;

        // A head is a link with none before it. start becomes the first head found; in a closed
        // loop there is no head and start stays 0, which serves as well as any other link.
        std::size_t heads = 0, start = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (joined[i].pre < 0 && heads++ == 0) start = i;
        // Each open chain has one head, so a second head means a second chain under the same order
        // value.
        if (heads > 1) {
            check.Add(field(0), rope + " has " + std::to_string(heads) +
                                    " loose ends where one rope has one: its links make several ropes");
            continue;
        }
        // Joined both ways, the walk from the head (or round a loop) never comes back early.
        std::size_t walked = 1;
        // Counts the links reachable from start, itself included. An open chain of 3 and a loop of
        // 2 under one order have a single head and so pass the test above, but the walk counts 3
        // of 5 and the rope is reported. The comparison with the group's size bounds the walk.
        for (int at = joined[start].next; at >= 0 && at != static_cast<int>(start) && walked <= group.size();
             at = joined[static_cast<std::size_t>(at)].next)
            ++walked;
        if (walked < group.size())
            check.Add(field(0), rope + ": only " + std::to_string(walked) + " of its " + std::to_string(group.size()) +
                                    " links join up into one " + (heads == 0 ? "loop" : "rope"));
    }
}

// Tests each row by itself; shapes made of several rows are left to CheckRopes and
// CheckRailTracks. Without a valid board size the tests that need no cell still run.
void CheckPlacedObjects(Checker& check, const StageMapData& r, std::optional<MapSize> size) {
    const std::size_t n = r.object_XY.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The end of the list and the rows passed over must be judged exactly as in
        // ReadPlacedObjects, or the validator would report rows the game does not read.
        const bool hasEtc = k < r.object_EtcID.size();
        const bool hasColorHp = k < r.object_ColorHp.size();
        if (r.object_XY[k] == -1 || (hasEtc && r.object_EtcID[k] == -1) || (hasColorHp && r.object_ColorHp[k] == -1))
            return;  // the terminator: nothing after it is read
        if (!hasEtc || !hasColorHp) continue;

        bool negative = false;
        for (auto [field, value] :
             {std::pair{"object_XY", r.object_XY[k]}, std::pair{"object_EtcID", r.object_EtcID[k]},
              std::pair{"object_ColorHp", r.object_ColorHp[k]}}) {
            // The loop goes through all three fields before the row is dropped, so a row with two
            // negative values gets two reports. Division and remainder of a negative number would
            // only yield more misleading ones.
            if (value < 0) {
                check.Add(Checker::At(field, k), std::to_string(value) + " is negative (only -1 ends the list)");
                negative = true;
            }
        }
        if (negative) continue;

        const PlacedObject o =
            DecodePlacedObject(r.object_XY[k], r.object_EtcID[k], r.object_ColorHp[k], static_cast<int>(k));
        const int rawId = r.object_EtcID[k] % 1000;
        // The remaining tests depend on the kind, so an unknown one ends the row here.
        if (!IsKnownEID(rawId)) {
            check.Add(Checker::At("object_EtcID", k),
                      std::to_string(r.object_EtcID[k]) + ": kind " + std::to_string(rawId) + " is no EID");
            continue;
        }
        const std::string kind(ToString(o.id));
        if (ColourIsRead(o.id) && !IsColor(static_cast<int>(o.color))) {
            check.Add(Checker::At("object_ColorHp", k), std::to_string(r.object_ColorHp[k]) + ": colour " +
                                                            std::to_string(static_cast<int>(o.color)) + " of " + kind +
                                                            " is no EColor (0 to 6)");
        }
        // HP holds the rail's kind here, and the colour field holds its power, which is why rails
        // are exempt from the colour test.
        if (o.id == EID::RAIL && (o.HP < 1 || o.HP > 12)) {
            check.Add(Checker::At("object_ColorHp", k),
                      std::to_string(r.object_ColorHp[k]) + ": rail kind " + std::to_string(o.HP) + " is not 1 to 12");
        }
        // Each step of a track waits for its carried blocks: a power beyond a few steps would hold
        // the move's end for minutes.
        if (o.id == EID::RAIL && (static_cast<int>(o.color) < 0 || static_cast<int>(o.color) > kMaxRailPower)) {
            check.Add(Checker::At("object_ColorHp", k), std::to_string(r.object_ColorHp[k]) + ": rail power " +
                                                            std::to_string(static_cast<int>(o.color)) +
                                                            " is not 0 to " + std::to_string(kMaxRailPower));
        }
        if (o.id == EID::CONNECTION && !IsRopeDirection(o)) {
            check.Add(Checker::At("object_EtcID", k), std::to_string(r.object_EtcID[k]) + ": rope direction " +
                                                          std::to_string(o.ETC % 100) +
                                                          " is no way through a cell (1 to 12)");
        }

        if (!size) continue;  // without a board size no cell can be placed
        // An object whose own cell is off the board is reported once; its partner or footprint
        // would only repeat the same mistake.
        if (!size->Contains(o.cell)) {
            check.Add(Checker::At("object_XY", k), std::to_string(r.object_XY[k]) + " puts " + kind + " on cell " +
                                                       CellText(o.cell) + ", off the " + BoardText(*size));
            continue;
        }
        if (o.id == EID::TUNNEL_ENTRANCE || o.id == EID::TUNNEL_EXIT) {
            MapCell partner = TunnelPartner(o);
            if (!size->Contains(partner))
                check.Add(Checker::At("object_EtcID", k), std::to_string(r.object_EtcID[k]) + ": the partner of " +
                                                              kind + " on " + CellText(o.cell) + " is cell " +
                                                              CellText(partner) + ", off the " + BoardText(*size));
        }
        // A tablet's size depends on its shape and rotation, so the lookup by kind is replaced. An
        // unknown shape leaves the area empty, and the footprint test is skipped after the report.
        std::optional<CellSize> area = PlacedObjectFootprint(o.id);
        if (o.id == EID::TABLET) {
            area = TabletFootprint(o, TabletShapes());
            if (!area)
                check.Add(Checker::At("object_ColorHp", k),
                          std::to_string(r.object_ColorHp[k]) + ": tablet kind " + std::to_string(o.HP) +
                              " is not in the tablet table (0 to " + std::to_string(TabletShapes().size() - 1) + ")");
        }
        if (area) {
            // The object's cell is the corner with the lowest x and y. A 2x2 object at (7, 3)
            // reaches (8, 4); with both corners on a rectangular board, the cells between them are
            // on it too.
            MapCell last{o.cell.x + area->width - 1, o.cell.y + area->height - 1};
            if (!size->Contains(last))
                check.Add(Checker::At("object_XY", k), std::to_string(r.object_XY[k]) + ": " + kind + " at " +
                                                           CellText(o.cell) + " covers cell " + CellText(last) +
                                                           ", off the " + BoardText(*size));
        }
    }
}

// Each track (the rails of one order value) must be one open line or one closed loop: the board
// walks its rails after every move, and any other shape has no end to walk to.
void CheckRailTracks(Checker& check, const StageMapData& r) {
    // cells and kinds run in parallel, one entry per rail. firstIndex is the row of the track's
    // first rail, under which a problem of the whole track is reported.
    struct Track {
        int order;
        int firstIndex;
        std::vector<MapCell> cells;
        std::vector<int> kinds;
    };
    std::vector<Track> tracks;
    std::unordered_map<int, std::size_t> trackOf;  // order value -> its track
    for (const PlacedObject& o : ReadPlacedObjects(r)) {
        if (o.id != EID::RAIL) continue;
        const int order = DecodeRail(o).order;
        // The current number of tracks is the index a new track will get. For an order value seen
        // before, the map keeps the old index and added is false, so push_back must follow only
        // when it is true.
        const auto [it, added] = trackOf.try_emplace(order, tracks.size());
        if (added) tracks.push_back(Track{order, o.index, {}, {}});
        tracks[it->second].cells.push_back(o.cell);
        tracks[it->second].kinds.push_back(o.HP);
    }
    for (const Track& t : tracks) {
        // A rail of no kind is reported on its own row.
        if (std::any_of(t.kinds.begin(), t.kinds.end(), [](int k) { return RailSidesOf(k).pre == EDirection::NONE; }))
            continue;
        // An empty problem text means the rails form a valid track; only the text is used here,
        // not the links themselves.
        const RailTrackLinks links = LinkRailTrack(t.cells, t.kinds);
        if (!links.problem.empty())
            check.Add(Checker::At("object_EtcID", static_cast<std::size_t>(t.firstIndex)),
                      "rail track " + std::to_string(t.order) + ": " + links.problem);
    }
}

}  // namespace

std::string CellText(MapCell cell) {
    // Two ints of 11 characters with the brackets, comma, space and final zero need 27 bytes at
    // most.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%d, %d)", cell.x, cell.y);
    return buffer;
}

// Throws platform::JsonError, with the source in front, and hands out no half-filled record.
// Missing keys are no error: their fields keep the defaults, and it is for ValidateStageMapData to
// object to them.
StageMapData ParseStageMapData(std::string_view text, const std::string& source) {
    StageMapData record;
    StageMapDataReader reader(record);
    // False means either a syntax error or a callback that refused a value; in both cases the
    // reader normally holds the reason. Text left over after the closing brace also fails.
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        std::string error = reader.error().empty() ? std::string("not valid JSON") : reader.error();
        throw platform::JsonError(source + ": " + error);
    }
    return record;
}

// The last digit is the height in screens and what precedes it the width: 32 gives 3 across and 2
// down. Nothing is limited here, so 40 yields a height of 0, which ValidateStageMapData reports.
MapSize DecodeMapSize(int mapSize) {
    int x = mapSize / 10;
    return {x, mapSize - 10 * x};
}

// Entry 12 names the screen at 1 across and 2 down. A negative entry gives negative parts, so
// callers must test the sign first.
ScreenPos DecodeScreen(int entry) { return {entry / 10, entry % 10}; }

// The last digit is the cell kind and the digits before it the drop direction, so 31 means
// direction 3, DOWN, and kind 1. The casts are unchecked; the validator compares the results with
// the enum ranges.
TileCode DecodeTile(int entry) {
    if (entry < 10) return {EDirection::UP, static_cast<ETileKind>(entry)};
    int direction = entry / 10;
    return {static_cast<EDirection>(direction), static_cast<ETileKind>(entry - 10 * direction)};
}

SpawnEntry DecodeBasicBlock(int entry) {
    return {entry / 10000, static_cast<EID>((entry % 10000) / 10), static_cast<EColor>((entry % 10000) % 10)};
}

// Same packing as a spawn entry, with the remaining count in place of the weight: 120050 asks for
// 12 of kind 5 in colour 0. The entry must not be negative.
MissionEntry DecodeMission(int entry) {
    return {entry / 10000, static_cast<EID>((entry % 10000) / 10), static_cast<EColor>((entry % 10000) % 10)};
}

// A leading -1 stands for "no mission" and gives the same answer as an empty list. Otherwise the
// raw kind number is returned, without a test that it is a known EID.
int FirstMissionID(const StageMapData& record) {
    if (record.missions.empty() || record.missions.front() == -1) return -1;
    return (record.missions.front() % 10000) / 10;
}

// Splits one row of the three object arrays. For example, 412 is cell (4, 12), 3017 is kind 17
// with ETC 3, and 205 is colour 2 with HP 5. What ETC, colour and HP mean depends on the kind; the
// decoders further down read them.
PlacedObject DecodePlacedObject(int xy, int etcId, int colorHp, int index) {
    PlacedObject o;
    o.index = index;
    o.cell = {xy / 100, xy % 100};
    o.id = static_cast<EID>(etcId % 1000);
    o.ETC = etcId / 1000;
    o.color = static_cast<EColor>(colorHp / 100);
    o.HP = colorHp % 100;
    return o;
}

// The three arrays are read side by side. A -1 in any of them ends the list, while a row missing
// from one of the shorter arrays is passed over and reading goes on.
std::vector<PlacedObject> ReadPlacedObjects(const StageMapData& r) {
    std::vector<PlacedObject> out;
    for (std::size_t k = 0; k < r.object_XY.size(); ++k) {
        const bool hasEtc = k < r.object_EtcID.size();
        const bool hasColorHp = k < r.object_ColorHp.size();
        if (r.object_XY[k] == -1 || (hasEtc && r.object_EtcID[k] == -1) || (hasColorHp && r.object_ColorHp[k] == -1))
            break;
        if (!hasEtc || !hasColorHp) continue;
        // The row number k is stored, not the position in the result, because the two differ once
        // a row has been passed over and reports must point at the record.
        out.push_back(DecodePlacedObject(r.object_XY[k], r.object_EtcID[k], r.object_ColorHp[k], static_cast<int>(k)));
    }
    return out;
}

MapCell DecodePackedCell(int value) { return {value / 100, value % 100}; }

bool IsVerticalBarricade(const PlacedObject& object) { return object.ETC != 0; }

// A tunnel's ETC is its partner's cell, packed like object_XY: 507 means (5, 7). The cell may be
// off the board or hold no tunnel at all.
MapCell TunnelPartner(const PlacedObject& object) { return DecodePackedCell(object.ETC); }

// A rail's colour field is a plain number, its power. ETC 31 splits into order 3, which groups the
// rails into a track, and a last digit whose flag is set only when it is 1.
RailProperty DecodeRail(const PlacedObject& object) {
    return {static_cast<int>(object.color), object.ETC % 10 == 1, object.ETC / 10, object.HP};
}

// ETC 305 is order 3, which groups the links into a rope, and direction 5. The direction is cast
// unchecked, so test it with IsRopeDirection before relying on it.
ConnectionProperty DecodeConnection(const PlacedObject& object) {
    return {object.HP, object.ETC / 100, static_cast<EOneWay>(object.ETC % 100)};
}

TabletCode DecodeTablet(const PlacedObject& object) {
    TabletCode code;
    code.shape = object.HP;
    // The rotation codes follow no numeric order, so they are mapped one by one. An unknown code
    // leaves the field's default.
    switch (object.ETC) {
        case 0:
            code.rotationDegrees = 180;
            break;
        case 1:
            code.rotationDegrees = 90;
            break;
        case 2:
            code.rotationDegrees = 270;
            break;
        case 3:
            code.rotationDegrees = 0;
            break;
        default:
            break;
    }
    // Codes 1 and 2 are the quarter turns, 90 and 270 degrees, where width and height change
    // places.
    code.sizeSwapped = object.ETC == 1 || object.ETC == 2;
    return code;
}

// A tablet's HP is the index into this table, so the order of the entries is part of the level
// format; append new shapes at the end. The table is static, which keeps the returned span valid.
std::span<const CellSize> TabletShapes() {
    static constexpr CellSize kShapes[] = {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}};
    return kShapes;
}

// With HP 3 the shape is 2 wide and 3 high; ETC 1 turns it to 3 by 2. An HP outside the table
// gives no size.
std::optional<CellSize> TabletFootprint(const PlacedObject& object, std::span<const CellSize> shapes) {
    if (object.HP < 0 || static_cast<std::size_t>(object.HP) >= shapes.size()) return std::nullopt;
    const CellSize shape = shapes[static_cast<std::size_t>(object.HP)];
    return DecodeTablet(object).sizeSwapped ? CellSize{shape.height, shape.width} : shape;
}

// Only ETC 1 means anticlockwise; other values count as clockwise.
bool IsGearClockwise(const PlacedObject& object) { return object.ETC != 1; }

// Kinds not listed take one cell. That includes the tablet, whose real size comes from
// TabletFootprint.
CellSize PlacedObjectFootprint(EID id) {
    switch (id) {
        case EID::BIG_SIDE:
        case EID::BIG_SIDE_COLOR:
        case EID::BIG_SIDE_DIRECTION:
            return {2, 2};
        case EID::GEAR:
            return {3, 3};
        default:
            return {1, 1};
    }
}

std::string FormatStageNumber(int number) {
    char buffer[16];
    // The sign would count towards the width of %04d and turn -1 into -001, so it is written
    // separately, giving -0001. Widening to long long first keeps the negation from overflowing
    // for the smallest int.
    if (number < 0)
        std::snprintf(buffer, sizeof buffer, "-%04lld", -static_cast<long long>(number));
    else
        std::snprintf(buffer, sizeof buffer, "%04d", number);
    return buffer;
}

std::string StageResourcePath(int stage) { return std::string(kMapFolder) + "/" + FormatStageNumber(stage); }

std::string StageFileName(int stageNum) { return FormatStageNumber(stageNum) + ".json"; }

std::vector<std::string> ValidateStageMapData(const StageMapData& r, const std::string& source) {
    std::vector<std::string> problems;
    Checker check(source, problems);

    // Emptied when a side is out of range. The later checks use that as the sign to leave out what
    // needs a board.
    std::optional<MapSize> size = DecodeMapSize(r.mapSize);
    if (size->screensX < 1 || size->screensX > 3 || size->screensY < 1 || size->screensY > 3) {
        check.Add("mapSize", std::to_string(r.mapSize) + " gives " + std::to_string(size->screensX) + "x" +
                                 std::to_string(size->screensY) + " screens; each side must be 1 to 3 screens");
        size.reset();
    }

    if (size && static_cast<int>(r.tiles.size()) != size->CellCount()) {
        check.Add("tiles", std::to_string(r.tiles.size()) + " entries, but mapSize " + std::to_string(r.mapSize) +
                               " needs " + std::to_string(size->CellCount()));
    }
    for (std::size_t i = 0; i < r.tiles.size(); ++i) {
        const int entry = r.tiles[i];
        if (entry < 0) {
            check.Add(Checker::At("tiles", i), std::to_string(entry) + " is negative");
            continue;
        }
        TileCode code = DecodeTile(entry);
        int direction = static_cast<int>(code.dropDirection);
        int kind = static_cast<int>(code.tileKind);
        if (direction > static_cast<int>(EDirection::DOWN))
            check.Add(Checker::At("tiles", i), std::to_string(entry) + ": drop direction " + std::to_string(direction) +
                                                   " is not UP, LEFT, RIGHT or DOWN (0 to 3)");
        if (kind > static_cast<int>(ETileKind::LADDER))
            check.Add(Checker::At("tiles", i),
                      std::to_string(entry) + ": cell kind " + std::to_string(kind) + " is no ETileKind (0 to 4)");
    }

    if (r.multimapOrder.empty()) check.Add("multimapOrder", "empty; a level plays at least one screen");
    // True only if there is one tile for each cell of a valid board. The checks that index tiles
    // by cell depend on it.
    const bool tilesWhole = size && static_cast<int>(r.tiles.size()) == size->CellCount();
    for (std::size_t i = 0; i < r.multimapOrder.size(); ++i) {
        const int entry = r.multimapOrder[i];
        ScreenPos screen = DecodeScreen(entry);
        // The order of these branches protects the last one: ScreenHasCell is reached only for a
        // screen that is not negative and lies on the board.
        if (entry < 0) {
            check.Add(Checker::At("multimapOrder", i), std::to_string(entry) + " is negative");
        } else if (size && (screen.sx >= size->screensX || screen.sy >= size->screensY)) {
            check.Add(Checker::At("multimapOrder", i),
                      std::to_string(entry) + " names screen (" + std::to_string(screen.sx) + ", " +
                          std::to_string(screen.sy) + "), outside the " + std::to_string(size->screensX) + "x" +
                          std::to_string(size->screensY) + "-screen board");
        } else if (tilesWhole && !ScreenHasCell(r, *size, screen)) {
            check.Add(Checker::At("multimapOrder", i), std::to_string(entry) + " names screen (" +
                                                           std::to_string(screen.sx) + ", " +
                                                           std::to_string(screen.sy) + "), whose cells are all VOID");
        }
    }

    bool hasNormal = false;
    std::set<EColor> colours;  // of the NORMAL entries, as the spawn table counts them
    for (std::size_t i = 0; i < r.basicBlocks.size(); ++i) {
        CheckBlockEntry(check, "basicBlocks", i, r.basicBlocks[i]);
        if (r.basicBlocks[i] > 0) {
            SpawnEntry spawn = DecodeBasicBlock(r.basicBlocks[i]);
            if (spawn.id != EID::NORMAL) continue;
            if (spawn.weight > 0) hasNormal = true;
            if (IsColor(static_cast<int>(spawn.color))) colours.insert(spawn.color);
        }
    }
    // The filler draws until it gets a plain block, so without one it would never finish.
    if (!hasNormal)
        check.Add("basicBlocks", "no NORMAL entry with a positive weight");
    else if (colours.size() < 2)
        // Every row of three is a match in one colour: the board would pop and refill for ever.
        check.Add("basicBlocks", "the NORMAL entries have " + std::to_string(colours.size()) +
                                     " colour; a stage needs at least 2 to deal a board without a ready match");

    for (std::size_t i = 0; i < r.missions.size(); ++i) {
        // A -1 is accepted only as the first entry; further back it is reported as negative.
        if (i == 0 && r.missions[i] == -1) continue;  // "no mission"
        CheckBlockEntry(check, "missions", i, r.missions[i]);
    }

    // On a board where blocks fall, a cell that lies on no drop chain never takes a block nor
    // gives one up: its hole stays open and the blocks beside it wait to slide into it for ever.
    // (A board without START and END cells has no chains and nothing ever falls.)
    if (tilesWhole) {
        const DropGrid grid = DropGrid::FromRecord(r);
        const DropChains chains = BuildDropChains(grid);
        // However many cells are stranded, one report is made, naming the first and giving the
        // total.
        const std::vector<MapCell> stranded = CellsOffEveryChain(grid, chains);
        if (!chains.chains.empty() && !stranded.empty())
            check.Add(Checker::At("tiles", static_cast<std::size_t>(grid.Index(stranded.front()))),
                      "cell " + CellText(stranded.front()) +
                          " lies on no drop chain: no START cell feeds it and it falls into no END cell (" +
                          std::to_string(stranded.size()) + " such cells)");
    }

    // The stage progress reckons its score bands as 800 points a move, so the count stays far below
    // what an int holds; a stage without moves could only be lost.
    if (r.moveCount < 1 || r.moveCount > kMaxMoveCount)
        check.Add("moveCount",
                  std::to_string(r.moveCount) + " is not a move count from 1 to " + std::to_string(kMaxMoveCount));

    // The size may be empty here, which this check allows for. Ropes and rails need no board size,
    // since they only compare their cells with one another.
    CheckPlacedObjects(check, r, size);
    CheckRopes(check, r);
    CheckRailTracks(check, r);
    return problems;
}
