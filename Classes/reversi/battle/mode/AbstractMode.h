#pragma once
// One way of playing a battle: it owns that way's board and the computes that turn a move into its
// consequences, keyed by compute id. The battle manager switches between modes; the battle scene runs the
// computes in the order of its tasks.
#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/AbstractCompute.h"
#include "reversi/quest/data/stage/local/Stage.h"

#include <map>
#include <memory>

namespace reversi::battle::player {
class Manage;
class Object;
} // namespace reversi::battle::player

namespace reversi::battle::mode {

class AbstractMode {
public:
    using Board = board::Board;
    using Compute = compute::AbstractCompute;
    using Option = Compute::Option;
    using Object = player::Object;
    using Stage = quest::data::stage::local::Stage;
    using E_State = console::board::cell::Cell::E_State;
    using Point = console::board::cell::Point;

    // What a frame of choosing found.
    enum E_Movable_Check : int { NothingChosen = 0, MustPass = 1, Chosen = 2, ChosenForSynchro = 3 };
    // What playing the chosen square did.
    enum E_Movable : int { NotMoved = 1, Moved = 2 };

    AbstractMode(const Stage& playedStage, player::Manage* playerManage);
    AbstractMode(const AbstractMode&) = delete;
    AbstractMode& operator=(const AbstractMode&) = delete;
    virtual ~AbstractMode();

    virtual std::unique_ptr<Board> CreateBoard() const = 0;
    // Makes the board; true when it exists.
    virtual bool Init();
    virtual bool ModeChange() = 0;
    // Deletes every compute and the board.
    virtual void Destroy();
    // Runs a compute with the acting player and the other one.
    virtual bool RunNormalCompute(int id, std::unique_ptr<Option> option);
    // Destroy, Init (taking the option) and Exec of the compute; false when it is not registered or its Init
    // fails. The compute keeps its result until its next run.
    virtual bool RunNormalCompute(int id, std::unique_ptr<Option> option, Object* practice, Object* target);
    virtual Compute* GetCompute(int id) const;
    // Asked every frame while a player may choose.
    virtual int CheckMovable(Object* player);
    // Plays the player's chosen square and books its flips as combo sources; the turn stays.
    virtual int Movable(Object* player);
    // Stores the flag and hands it to every registered compute.
    virtual void SetTutorial(bool on);

    Object* GetPracticePlayer() const;
    Object* GetTargetPlayer() const;
    E_State GetCurrentState() const;
    // One turn is one move of each side.
    unsigned GetTurn() const;
    Board* GetBoard() const { return board.get(); }
    player::Manage* GetPlayerManage() const { return participants; }
    Stage GetStageData() const { return stage; }
    bool IsTutorial() const { return tutorial; }

protected:
    // Registers a compute under `id`, replacing any other, with the mode's tutorial flag.
    void Register(int id, std::unique_ptr<Compute> compute);
    void DeleteBoard() { board.reset(); }
    // Step 1 and 2 of CheckMovable: MustPass, NothingChosen or, with a choice, -1.
    int CheckChoice(const Object* player) const;

    Stage stage;
    std::unique_ptr<Board> board;
    player::Manage* participants = nullptr; // not owned
    bool tutorial = false;
    std::map<int, std::unique_ptr<Compute>> computes;
};

} // namespace reversi::battle::mode
