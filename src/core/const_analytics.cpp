// Const: the entries of all analytics events. Nobody awaits these tasks, so what fails in them is logged.
#include "base/format.h"
#include "core/const.h"
#include "core/game_root.h"
#include "core/rules/run_state.h"
#include "core/time_system.h"
#include "engine/tasks/waits.h"

namespace scrapline {
namespace {

struct RunResult {
  // Clearing a chapter clears its last stage too, so such a run sends both events and resets the
  // stage's counters.
  bool ClearedStage() const { return clearType == E_ClearType::Stage || clearType == E_ClearType::Chapter; }

  E_ClearType clearType;
  int chapter;
  int stage;
  int level;
};

// Fetched anew for each use, because a load replaces the record and ReportRun goes on over several
// frames.
UserData& Record() { return GameRoot::UDS().GetUD(); }

// Stage and level are those of the Stage mode, whichever mode is being played.
void AppendProgress(VhParameters& parameters) {
  parameters.emplace_back("chapter", GameRoot::UDS().GetChapter());
  const GameRecord& record = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  parameters.emplace_back("stage", record.Stage);
  parameters.emplace_back("lv", record.Level);
}

// The name and the parameters are taken by value, since the task may still be waiting long after
// its caller has returned.
Task<> Send(Handle<GameRoot> root, std::string eventName, VhParameters parameters, bool withDefaultLog) {
  if (withDefaultLog) {
    // There is no save record to read the progress from before the root is initialised. Events
    // without the default parameters skip the wait.
    co_await WaitUntil([root] { return root->IsInit(); });
    // Guarded apart from the sending, so that a failure to read the progress does not cost the
    // event itself.
    Guarded(eventName, [&] { AppendProgress(parameters); });
  }
  Guarded(eventName, [&] { root->AnalyticsProp.AllEvent(IngameEventType::None, eventName, parameters); });
}

// 0 when the start was never stamped.
std::int64_t SecondsSince(DateTime start) {
  // Without the check, a start of "never" would count as centuries of play. Parts of a second are
  // dropped.
  return start == DateTime::Min() ? 0 : (TimeSystem::GetCurTime() - start) / 1s;
}

void SendFailure(const RunResult& run, std::int64_t seconds) {
  const RunState* live = RunState::FindLive();
  // "types" is 0 only while a live run reports that it was quit. When no run is live any more, it
  // is 1.
  Const::SendLog("m_lv_fail",
                 {{"types", live && live->IsQuit() ? 0 : 1},
                  {"chapter", run.chapter},
                  {"stage", run.stage},
                  {"lv", run.level},
                  {"time", std::to_string(seconds)},
                  {"try", std::to_string(Record().LevelTryCount)}},
                 false);
}

// "time" covers the last attempt alone and "time_all" the attempts added up. Both go out as text,
// as does "try".
void SendClear(const char* eventName, VhParameters parameters, std::int64_t seconds, std::int64_t total, int tries) {
  parameters.emplace_back("time", std::to_string(seconds));
  parameters.emplace_back("time_all", std::to_string(total));
  parameters.emplace_back("try", std::to_string(tries));
  Const::SendLog(eventName, std::move(parameters), false);
}

// Runs only after a clear. A failed run keeps its tries and seconds for the next attempt: failing
// a level after 40 s and then clearing it in 60 s reports a "time" of 60 and a "time_all" of 100.
void ResetAttempts(const RunResult& run) {
  UserData& record = Record();
  if (run.ClearedStage()) {
    record.StageTryCount = 0;
    record.StageStartDate = record.StageStartDateBefroeClear = DateTime::Min();
  }
  record.LevelTryCount = 0;
  record.LevelStartDate = record.LevelStartDateBefroeClear = DateTime::Min();
  record.TotalLevelClearSecond = record.TotalStageClearSecond = 0;
}

// Sends the events from the widest to the narrowest, chapter, stage and level, with a frame
// between them. The seconds are measured before the first wait, so those frames do not count as
// play.
Task<> ReportRun(RunResult run) {
  const std::int64_t levelSeconds = SecondsSince(Record().LevelStartDate);
  const std::int64_t stageSeconds = SecondsSince(Record().StageStartDate);
  // Added before any event is sent, so that "time_all" includes this run.
  Record().TotalLevelClearSecond += levelSeconds;
  Record().TotalStageClearSecond += stageSeconds;

  const VhParameter chapter("chapter", run.chapter);
  const VhParameter stage("stage", run.stage);
  if (run.clearType == E_ClearType::Chapter) {
    // The record keeps no times or tries for a chapter, so this event carries those of its last
    // stage.
    SendClear("m_chapter_clear", {chapter}, stageSeconds, Record().TotalStageClearSecond, Record().StageTryCount);
    co_await NextFrame();
  }
  if (run.ClearedStage()) {
    SendClear("m_stage_clear", {chapter, stage}, stageSeconds, Record().TotalStageClearSecond, Record().StageTryCount);
    co_await NextFrame();
  }
  if (run.clearType == E_ClearType::None) {
    SendFailure(run, levelSeconds);
  } else {
    SendClear("m_lv_clear", {chapter, stage, {"lv", run.level}}, levelSeconds, Record().TotalLevelClearSecond,
              Record().LevelTryCount);
    co_await NextFrame();
    // Must come after the events above, which read the counters that this sets to zero.
    ResetAttempts(run);
  }
  // Also reached after a failed run, for which ReportMilestones sends nothing.
  Const::SendMarketingLog(run.clearType, run.chapter, run.stage, run.level);
  // Last, so that the saved record holds the counters as this run leaves them.
  GameRoot::UDS().Save(false);
}

// Here the numbers are part of the event's name, not parameters. Clearing chapter 2 with its stage
// 3 at level 1 sends "m_chapter_clear_2", "m_stage_clear_2_3" and "m_clear_2_3_1", a frame apart.
Task<> ReportMilestones(RunResult run) {
  if (run.clearType == E_ClearType::None) co_return;
  if (run.clearType == E_ClearType::Chapter) {
    Const::SendLog(Format("m_chapter_clear_{0}", run.chapter), {}, false);
    co_await NextFrame();
  }
  if (run.ClearedStage()) {
    Const::SendLog(Format("m_stage_clear_{0}_{1}", run.chapter, run.stage), {}, false);
    co_await NextFrame();
  }
  Const::SendLog(Format("m_clear_{0}_{1}_{2}", run.chapter, run.stage, run.level), {}, false);
}

}  // namespace

void Const::SendLog(std::string eventName, VhParameters parameters, bool withDefaultLog, bool /*withAbTestLog*/) {
  Send(GameRoot::Instance(), std::move(eventName), std::move(parameters), withDefaultLog);
}

void Const::SendStageLog(E_ClearType clearType, int chapter, int stage, int level) {
  ReportRun({clearType, chapter, stage, level});
}

void Const::SendMarketingLog(E_ClearType clearType, int chapter, int stage, int level) {
  ReportMilestones({clearType, chapter, stage, level});
}

}  // namespace scrapline
