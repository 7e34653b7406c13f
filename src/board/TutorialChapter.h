#pragma once
// The chapters of a guided tutorial as the controller plays them, unpacked from a tutorial script,
// and the check that refuses a script the controller could not play.
#include <string>
#include <vector>

#include "board/StageMapData.h"
#include "board/StageTutorial.h"
#include "common/Records.h"

struct TutorialChapter {
    ETutorialCondition condition = ETutorialCondition::NONE;
    std::string explanation;  // the text box's term; "null": no text box
    bool isDarkBackground = false;
    bool isShowCharacter = false;
    bool isShowHand = false;
    std::vector<MapCell> highlightPosition;  // the cells lifted above the dark layer
    EDirection swapDirection = EDirection::NONE;
    MapCell swapPosition;  // the admitted swap's cell, where the hand points
    std::string charAnimTrigger;
    bool isTextboxDown = false;  // the text box sits low and the character is hidden

    // A chapter without an explanation key shows no empty box either.
    bool HasTextBox() const { return !explanation.empty() && explanation != kNoText; }
    static constexpr const char* kNoText = "null";
};

// A cell packed as column * 100 + row.
MapCell UnpackTutorialCell(int packed);

// One chapter per entry of the script, in order.
std::vector<TutorialChapter> BuildTutorialChapters(const PracticeTutorialDataList& script);

// What makes a script unplayable, each message naming the source, the chapter and the key: no
// chapters, a condition that is not SWAP or TOUCH (a NONE chapter would never end and would
// refuse every swap), a swap chapter whose direction is no side, a negative cell.
std::vector<std::string> ValidateTutorialScript(const PracticeTutorialDataList& script, const std::string& source);
