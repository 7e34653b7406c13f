#pragma once
// Blasts on pictured boards. Every cell of the board gets a block that notes the moment the first
// bomb hit reaches it; the hits are drawn back as a picture of the 9x9 screen window, one token
// per cell:
//     *  the blast's own cell     .  not hit     0..9  the ring that hit the cell
// A ring is read from the simulated clock: ring k fires k ring intervals after the blast started
// (ring 0 and ring 1 both fire the first step of every ray, so no cell is first hit at ring 1).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardFixture.h"
#include "board/BombEffects.h"
#include "common/AnimationManager.h"
#include "platform/loop/Clock.h"

namespace blasttest {

struct Hit {
    double time = 0.0;
    bool jamOnCell = false;  // the cell held jam when the hit came
};
using HitLog = std::map<std::pair<int, int>, Hit>;

// Notes its first bomb hit (later ones stop at the cell's damage mark), then takes the damage.
class HitBlock : public GameBlock {
public:
    HitLog* log = nullptr;

    void BombPop() override {
        if (GameTile* cell = Tile(); cell && log) {
            const GameBlock* floor = cell->GetBlockOrNULL(EDepth::FLOOR);
            log->emplace(std::pair{cell->Matrix().x, cell->Matrix().y},
                         Hit{platform::Time::time(), floor && floor->ID() == EID::JAM});
        }
        GameBlock::BombPop();
    }
};

// Stands in for the presentation: notes every effect a cell asks for.
class EffectLog : public platform::Component, public IBombEffects {
public:
    struct Shown {
        int kind;  // an EID or an ECombine value
        bool combine;
        EColor color;
        MapCell cell;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;

    void ShowBomb(EID id, EColor color, GameTile& cell) override {
        shown.push_back({static_cast<int>(id), false, color, cell.Matrix()});
    }
    void ShowBomb(ECombine combine, EColor color, GameTile& cell) override {
        shown.push_back({static_cast<int>(combine), true, color, cell.Matrix()});
    }
};

inline const std::vector<std::string> kNineByNine(9, ". . . . . . . . .");

template <class Base = boardtest::BoardFixture>
class BlastFixture : public Base {
protected:
    // A counted animation left raised by an earlier test would hold every ring.
    BlastFixture() { AnimationManager::Clear(); }
    ~BlastFixture() override { AnimationManager::Clear(); }

    // A board of 9 columns and 9 + rowsAbove rows whose window starts rowsAbove rows down, with a
    // hit-noting block on every cell but the blast's.
    void BuildWindowBoard(MapCell blast, int rowsAbove = 0) {
        std::vector<std::string> picture(static_cast<std::size_t>(9 + rowsAbove), ". . . . . . . . .");
        this->BuildBoard(picture);
        this->grid->windowTopLeft = {0, rowsAbove};
        window = {0, rowsAbove};
        for (GameTile* cell : this->cells)
            if (!(cell->Matrix() == blast)) Target(cell);
    }

    HitBlock* Target(GameTile* cell, EID id = EID::NORMAL, std::optional<BlockProperty> property = std::nullopt) {
        HitBlock* block = this->template MakeBlock<HitBlock>(cell, id, EColor::BLUE, property);
        block->log = &hits;
        return block;
    }

    // Turns the cell's block into an anti-bomb block.
    void MakeAntiBomb(MapCell at) {
        BlockProperty p = DefaultBlockProperty();
        p.popProperty.AntiBomb = true;
        this->At(at.x, at.y)->NormalBlock()->SetProperty(p);
    }

    void StartClock() { t0 = platform::Time::time(); }
    bool AnyBombing() const {
        for (const GameTile* cell : this->cells)
            if (cell->IsBombing) return true;
        return false;
    }
    // Frames until no cell is bombing; false when some blast never ended.
    bool RunBlasts(int maxFrames = 600) {
        return this->runner.RunUntil([this] { return !AnyBombing(); }, maxFrames);
    }
    int RingOf(const Hit& hit) const {
        return static_cast<int>(std::lround((hit.time - t0) / GameTile::kRingInterval));
    }

    // The window with the ring of each hit.
    std::vector<std::string> HitPicture(MapCell blast) const {
        std::vector<std::string> picture;
        for (int r = window.y; r < window.y + 9; ++r) {
            std::string row;
            for (int c = window.x; c < window.x + 9; ++c) {
                if (c > window.x) row += ' ';
                auto it = hits.find({c, r});
                if (MapCell{c, r} == blast)
                    row += '*';
                else if (it == hits.end())
                    row += '.';
                else
                    row += std::to_string(RingOf(it->second));
            }
            picture.push_back(row);
        }
        return picture;
    }
    // Hits that landed outside the window.
    int HitsOutsideWindow() const {
        int outside = 0;
        for (const auto& [cell, hit] : hits)
            if (cell.first < window.x || cell.first > window.x + 8 || cell.second < window.y ||
                cell.second > window.y + 8)
                ++outside;
        return outside;
    }

    HitLog hits;
    double t0 = 0.0;
    MapCell window{0, 0};
};

// Pictures print one row per line in failure messages.
inline std::string Lines(const std::vector<std::string>& picture) {
    std::string out = "\n";
    for (const std::string& row : picture) out += row + "\n";
    return out;
}

}  // namespace blasttest
