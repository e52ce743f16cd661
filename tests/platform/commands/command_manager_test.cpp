/*
 * Records in one shared log what commands do and what listeners hear, so that a test can compare
 * the full order of events. The fixture inherits the command manager, calls its members directly
 * and turns the recalculation into a log entry. A command gets its outcome in advance, which lets
 * a test pick success, refusal, an exception or a run without effect. Commands, recalculation and
 * listeners append to the same log, and taking it between steps lets the next comparison start
 * from an empty one.
 */
#include "platform/commands/command_manager.h"
#include "platform/commands/union_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace trelvo::commkit;

namespace {

using Log = std::vector<std::string>;

// ChangesNothing still returns true from ExecuteCommand and then reports itself obsolete, while
// Refuses returns false. Neither leaves a "do" entry.
enum class Outcome { Succeeds, ChangesNothing, Refuses, Throws };

class LoggedCommand : public CommandBase {
public:
    LoggedCommand(Log& log, const char* name, Outcome outcome = Outcome::Succeeds)
        : CommandBase(name), log_(log), outcome_(outcome)
    {}

    bool ExecuteCommand() override
    {
        // Thrown before the log is written, so a command that throws leaves no trace of its own.
        if (outcome_ == Outcome::Throws)
            throw std::runtime_error("failed");
        if (outcome_ == Outcome::Succeeds)
            log_.push_back("do " + CommandTitle().ToUtf8());
        return outcome_ == Outcome::Succeeds || outcome_ == Outcome::ChangesNothing;
    }
    void ExecuteUndo() override { log_.push_back("undo " + CommandTitle().ToUtf8()); }
    bool IsObsolete() const override { return outcome_ == Outcome::ChangesNothing; }

private:
    Log& log_;
    Outcome outcome_;
};

class View : public CommandCompleteNotify {
public:
    View(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    void CommandExecuteComplate(CommandBase* command) override { Hear(" +", *command); }
    void CommandUndoComplate(CommandBase* command) override { Hear(" -", *command); }

    std::function<void()> reaction;

private:
    void Hear(const char* sign, const CommandBase& command)
    {
        // The reaction is taken out before it is called. A reaction that executes a command can
        // make this view hear again, and with the reaction still set that would recurse without
        // end.
        if (const auto once = std::exchange(reaction, nullptr))
            once();
        // Written after the reaction, so the command must still be alive then, even if the
        // reaction emptied the history. The ellipsis marks a command whose refresh can wait.
        log_.push_back(name_ + sign + command.CommandTitle().ToUtf8() + (command.RefreshCanWait() ? "…" : ""));
    }

    Log& log_;
    std::string name_;
};

class UndoHistory : public testing::Test, protected CommandManager {
protected:
    void Recalculate() override { log.push_back("calculate"); }

    CommandPtr Command(const char* name, Outcome outcome = Outcome::Succeeds)
    {
        return std::make_unique<LoggedCommand>(log, name, outcome);
    }
    CommandPtr Union(Outcome last, CommandCompleteNotify* memberNotify, Outcome others = Outcome::Succeeds)
    {
        CommandList members;
        members.push_back(Command("a", others));
        members.push_back(Command("b", others));
        members.push_back(Command("c", last));
        return std::make_unique<CCmd_UnionCommand>(std::move(members), memberNotify, u"all");
    }
    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
    View tree{log, "tree"}, list{log, "list"}, pane{log, "pane"};
};

TEST_F(UndoHistory, EachListenerHearsOnceAfterTheRecalculation)
{
    // The tree is registered twice and also passed to the first Execute, yet it may appear once
    // per event.
    for (View* view : {&tree, &list, &tree})
        AddComplateNotify(view);

    Execute(Command("a"), &tree);
    EXPECT_EQ(TakeLog(), (Log{"do a", "calculate", "tree +a", "list +a"}));
    // The pane is never registered; it comes with this command alone and still has to hear its
    // undo.
    CommandBase* last = Execute(Command("b"), &pane);
    EXPECT_EQ(TakeLog(), (Log{"do b", "calculate", "tree +b", "list +b", "pane +b"}));
    EXPECT_EQ(GetLastCommand(), last);

    EXPECT_TRUE(UndoLast());
    EXPECT_EQ(TakeLog(), (Log{"undo b", "calculate", "tree -b", "list -b", "pane -b"}));
    EXPECT_TRUE(UndoLast());
    EXPECT_EQ(TakeLog(), (Log{"undo a", "calculate", "tree -a", "list -a"}));
    EXPECT_FALSE(UndoLast());
}

TEST_F(UndoHistory, TheFinalListenerHearsLastAndOnce)
{
    AddComplateNotify(&tree);
    AddComplateNotify(&list);
    // Although registered first, the tree moves behind even the pane that came with the command.
    SetFinalNotify(&tree);
    Execute(Command("a"), &pane);
    EXPECT_EQ(TakeLog(), (Log{"do a", "calculate", "list +a", "pane +a", "tree +a"}));
}

// The saved point is reached again only by undo, and lost by undoing past it.
TEST_F(UndoHistory, TheSavedPointIsWhereTheHistoryStoodAtTheSave)
{
    EXPECT_TRUE(IsAtSavedPoint());
    Execute(Command("a"));
    EXPECT_FALSE(IsAtSavedPoint());
    UndoLast();
    EXPECT_TRUE(IsAtSavedPoint());

    Execute(Command("b"));
    MarkSaved();
    Execute(Command("c"));
    UndoLast();
    EXPECT_TRUE(IsAtSavedPoint());
    Clear();
    EXPECT_TRUE(IsAtSavedPoint());

    Execute(Command("d"));
    MarkSaved();
    UndoLast();
    // One command stands in the history again, as at the save, but it is "e" instead of "d", so a
    // comparison of counts would be wrong here.
    Execute(Command("e"));
    EXPECT_FALSE(IsAtSavedPoint());
    Clear();
    EXPECT_FALSE(IsAtSavedPoint());
}

TEST_F(UndoHistory, AClosedDialogIsNotCalledOnUndo)
{
    auto dialog = std::make_unique<View>(log, "dialog");
    AddComplateNotify(dialog.get());
    // The dialog is now known in three roles: registered listener, listener of the members and
    // listener of the union.
    Execute(Union(Outcome::Succeeds, dialog.get()), dialog.get());
    dialog.reset();
    TakeLog();
    UndoLast();
    EXPECT_EQ(TakeLog(), (Log{"undo c", "undo b", "undo a", "calculate"}));
}

TEST_F(UndoHistory, AListenerMayRunACommandOrEmptyTheHistory)
{
    AddComplateNotify(&tree);
    tree.reaction = [this] { Execute(Command("b")); };
    Execute(Command("a"));
    EXPECT_EQ(GetCommandCount(), 2u);
    EXPECT_EQ(GetLastCommand()->CommandTitle(), u"b");

    tree.reaction = [this] { Clear(); };
    UndoLast();
    // The entry is complete although the reaction cleared the history in the middle of the
    // notification.
    EXPECT_EQ(log.back(), "tree -b");
    EXPECT_EQ(GetLastCommand(), nullptr);
}

TEST_F(UndoHistory, AUnionIsOneStepAndReportsItsMembersFirst)
{
    AddComplateNotify(&tree);
    Execute(Union(Outcome::Succeeds, &pane), &pane);
    // All members but the last one reported carry the ellipsis; on undo the order turns round, so
    // "a" is the one without it.
    EXPECT_EQ(TakeLog(),
              (Log{"do a", "do b", "do c", "calculate", "pane +a…", "pane +b…", "pane +c", "tree +all", "pane +all"}));
    UndoLast();
    EXPECT_EQ(TakeLog(), (Log{"undo c", "undo b", "undo a", "calculate", "pane -c…", "pane -b…", "pane -a", "tree -all",
                              "pane -all"}));
    EXPECT_EQ(GetLastCommand(), nullptr);
}

TEST_F(UndoHistory, AFailingMemberTakesTheOthersBackAndNobodyHears)
{
    AddComplateNotify(&tree);
    // The failing "c" has no entry, and the recalculation runs even though nothing was kept.
    const Log takenBack{"do a", "do b", "undo b", "undo a", "calculate"};
    EXPECT_EQ(Execute(Union(Outcome::Refuses, &pane)), nullptr);
    EXPECT_EQ(TakeLog(), takenBack);
    EXPECT_THROW(Execute(Union(Outcome::Throws, &pane)), std::runtime_error);
    EXPECT_EQ(TakeLog(), takenBack);
    EXPECT_EQ(GetLastCommand(), nullptr);
}

// Like the undo stacks of other editors, the history drops a command that turned out to change nothing.
TEST_F(UndoHistory, ACommandThatChangedNothingIsHeardButLeavesNoStep)
{
    AddComplateNotify(&tree);
    CommandBase* kept = Execute(Command("a"));
    MarkSaved();
    TakeLog();

    const CommandBase* idle = Execute(Command("idle", Outcome::ChangesNothing));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->CommandTitle(), u"idle");
    EXPECT_EQ(TakeLog(), (Log{"calculate", "tree +idle"}));
    EXPECT_EQ(GetLastCommand(), kept);
    EXPECT_TRUE(IsAtSavedPoint());

    EXPECT_NE(Execute(Union(Outcome::ChangesNothing, nullptr, Outcome::ChangesNothing)), nullptr);
    EXPECT_EQ(GetLastCommand(), kept);
    // Here "c" changes nothing but "a" and "b" do, so the union stays as a step beside the kept
    // command, which makes two.
    EXPECT_NE(Execute(Union(Outcome::ChangesNothing, nullptr)), nullptr);
    EXPECT_EQ(GetLastCommand()->CommandTitle(), u"all");
    EXPECT_EQ(GetCommandCount(), 2u);
    EXPECT_FALSE(IsAtSavedPoint());
}

} // namespace
