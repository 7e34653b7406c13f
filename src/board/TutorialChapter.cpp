/*
 * Turns a tutorial script's raw numbers into typed chapters and checks those numbers for values
 * that cannot be played. The two passes are independent: building converts without testing, so a
 * script should go through the check first. The check reads the packed integers themselves, before
 * any cell is unpacked.
 */
#include "board/TutorialChapter.h"

// 305 gives column 3, row 5. Integer division rounds toward zero, so -1 would give column 0, row
// -1, which is why the check refuses negative values beforehand.
MapCell UnpackTutorialCell(int packed) {
    const int column = packed / 100;
    return {column, packed - 100 * column};
}

std::vector<TutorialChapter> BuildTutorialChapters(const PracticeTutorialDataList& script) {
    std::vector<TutorialChapter> chapters;
    chapters.reserve(script.pracTutoDatas.size());
    for (const PracticeTutorialData& data : script.pracTutoDatas) {
        TutorialChapter& chapter = chapters.emplace_back();
        // The cast accepts any integer, so an out-of-range condition would pass through silently;
        // ValidateTutorialScript is where it is reported.
        chapter.condition = static_cast<ETutorialCondition>(data.condition);
        chapter.explanation = data.explanation;
        chapter.isDarkBackground = data.isDarkBackground;
        chapter.isShowCharacter = data.isShowCharacter;
        chapter.isShowHand = data.isShowHand;
        for (int packed : data.highlightPosition) chapter.highlightPosition.push_back(UnpackTutorialCell(packed));
        chapter.swapDirection = static_cast<EDirection>(data.swapDirection);
        chapter.swapPosition = UnpackTutorialCell(data.swapPosition);
        chapter.charAnimTrigger = data.charAnimTrigger;
        chapter.isTextboxDown = data.isTextboxDown;
    }
    return chapters;
}

// Gathers every problem instead of stopping at the first, so one run shows all that needs mending.
// An empty result means the script passed.
std::vector<std::string> ValidateTutorialScript(const PracticeTutorialDataList& script, const std::string& source) {
    std::vector<std::string> problems;
    if (script.pracTutoDatas.empty()) problems.push_back(source + ": pracTutoDatas is empty; a tutorial needs a chapter");
    for (std::size_t i = 0; i < script.pracTutoDatas.size(); ++i) {
        const PracticeTutorialData& c = script.pracTutoDatas[i];
        const std::string where = source + ": chapter " + std::to_string(i) + ": ";
        // A condition of 0 passes this range test and is caught by the next one, so a bad
        // condition yields a single message.
        if (c.condition < 0 || c.condition > static_cast<int>(ETutorialCondition::TOUCH))
            problems.push_back(where + "condition " + std::to_string(c.condition) +
                               " is not 0 (NONE), 1 (SWAP) or 2 (TOUCH)");
        // A NONE chapter never ends; only the back key would leave it.
        if (c.condition == static_cast<int>(ETutorialCondition::NONE))
            problems.push_back(where + "condition 0 (NONE) never ends the chapter; use 1 (SWAP) or 2 (TOUCH)");
        // Only swap chapters need a real side; a touch chapter may carry any direction.
        if (c.condition == static_cast<int>(ETutorialCondition::SWAP) &&
            (c.swapDirection < static_cast<int>(EDirection::UP) || c.swapDirection > static_cast<int>(EDirection::DOWN)))
            problems.push_back(where + "swapDirection " + std::to_string(c.swapDirection) +
                               " is no side (0 UP, 1 LEFT, 2 RIGHT, 3 DOWN); the swap could never be made");
        // Tested for every chapter, whatever its condition, since each one has its swapPosition
        // unpacked.
        if (c.swapPosition < 0)
            problems.push_back(where + "swapPosition " + std::to_string(c.swapPosition) + " is negative, no cell");
        for (std::size_t k = 0; k < c.highlightPosition.size(); ++k)
            if (c.highlightPosition[k] < 0)
                problems.push_back(where + "highlightPosition[" + std::to_string(k) + "] " +
                                   std::to_string(c.highlightPosition[k]) + " is negative, no cell");
    }
    return problems;
}
