#include "editor/EditorAutoModeControll.h"

bool EditorAutoModeControll::_isAutoFull = false;
int EditorAutoModeControll::TestCount = 9;
int EditorAutoModeControll::NowCount = 0;
bool EditorAutoModeControll::_isAutoMode = false;
std::vector<StageChallengeInfo> EditorAutoModeControll::_isChallengeInfo;
int EditorAutoModeControll::_isStartStage = 0;
std::vector<int> EditorAutoModeControll::TestStageList;
