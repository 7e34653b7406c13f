// The level record: parse, validate, decode what validation lets through, then write it and read
// it back. Seeds: data/MapData.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "board/StageMapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    StageMapData record;
    try {
        record = ParseStageMapData(text, "fuzz.json");
    } catch (const platform::JsonError&) {
        return 0;
    }
    // What the editor writes, the game reads back unchanged.
    const std::string written = platform::WriteJsonRecord(record);
    try {
        FUZZ_CHECK(ParseStageMapData(written, "written.json") == record);
    } catch (const platform::JsonError&) {
        FUZZ_CHECK(!"a written record does not read back");
    }

    if (!ValidateStageMapData(record, "fuzz.json").empty()) return 0;
    // Everything below runs on a record the game would play.
    const MapSize map = DecodeMapSize(record.mapSize);
    FUZZ_CHECK(static_cast<int>(record.tiles.size()) == map.CellCount());
    for (int entry : record.multimapOrder) {
        const ScreenPos screen = DecodeScreen(entry);
        FUZZ_CHECK(map.Contains(screen.TopLeft()));
    }
    for (int entry : record.tiles) (void)DecodeTile(entry);
    for (int entry : record.basicBlocks) (void)DecodeBasicBlock(entry);
    for (int entry : record.missions) (void)DecodeMission(entry);
    (void)FirstMissionID(record);
    for (const PlacedObject& object : ReadPlacedObjects(record)) {
        FUZZ_CHECK(map.Contains(object.cell));
        (void)PlacedObjectFootprint(object.id);
        (void)IsVerticalBarricade(object);
        (void)TunnelPartner(object);
        (void)DecodeRail(object);
        (void)DecodeConnection(object);
        (void)DecodeTablet(object);
        (void)IsGearClockwise(object);
    }
    (void)FormatStageNumber(record.stageNum);
    return 0;
}
