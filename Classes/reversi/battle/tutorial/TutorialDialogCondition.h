#pragma once
// One dialog of the tutorial battle's script: what it shows, when it is due (the observer's turn, the step of
// that turn's sequence and the task change of the battle scene) and what the scene does while it stands.
#include <cstdint>
#include <string>

namespace reversi::battle::tutorial {

struct TutorialDialogCondition {
    // What the scene points at while the dialog stands.
    enum E_Emphasis : uint32_t {
        EmphasisNone = 0,
        EmphasisBoard = 1,
        EmphasisHitPoint = 2,
        EmphasisDock = 3,
        EmphasisEnemy = 4
    };
    // What runs when the dialog is shown.
    enum E_Special : uint32_t {
        SpecialNone = 0,
        SpecialSkillReady = 1,
        SpecialSkillPointGimmick = 2,
        SpecialTechnicPoint = 3
    };
    // The guide attached when the sequence ends: 4 the swipe guide, any other non-zero value an arrow guide.
    enum E_Guide : uint32_t {
        GuideNone = 0,
        GuideMovable = 1,
        GuideNoArrow = 2,
        GuideMovableAgain = 3,
        GuideSwipe = 4,
        GuideDockItem = 5
    };
    static constexpr uint32_t kDialogOk = 1;

    std::string dialogTitle;
    std::string imagePath;  // takes the title's place in the dialog
    std::string dialogText; // shown only without an image
    uint32_t dialogKind = kDialogOk;
    uint32_t turn = 0;
    uint32_t newTask = 0;
    uint32_t step = 0;
    uint32_t oldTask = 0;
    uint32_t putConstraint = 0; // not 0: the human may not put while the dialog stands
    uint32_t constraintTermType = 0;
    uint32_t constraintTermValue = 0;
    uint32_t constraintDissolutionType = 0;
    uint32_t emphasisTarget = EmphasisNone;
    uint32_t specialEffect = SpecialNone;
    uint32_t guide = GuideNone;
};

} // namespace reversi::battle::tutorial
