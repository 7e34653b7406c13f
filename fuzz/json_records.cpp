// Every JSON record but the level record (block table, object table, tutorial tables): each input
// is read as each of them; what reads is written and read back to the same text. Seeds: data/.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "common/Records.h"

namespace {
template <class T>
void ReadWriteAndReadBack(const std::string& text) {
    T record;
    try {
        record = platform::ParseJsonRecord<T>(text, "fuzz.json");
    } catch (const platform::JsonError&) {
        return;
    }
    const std::string written = platform::WriteJsonRecord(record);
    try {
        FUZZ_CHECK(platform::WriteJsonRecord(platform::ParseJsonRecord<T>(written, "written.json")) == written);
    } catch (const platform::JsonError&) {
        FUZZ_CHECK(!"a written record does not read back");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadWriteAndReadBack<ObstacleDataList>(text);
    ReadWriteAndReadBack<ObjectDataList>(text);
    ReadWriteAndReadBack<TutoDataList>(text);
    ReadWriteAndReadBack<PracticeTutorialDataList>(text);
    return 0;
}
