// The pause menu's first page: the mission's briefing, as the briefing screen shows it.
#include "frontend/briefing.h"
#include "frontend/pause_layout.h"
#include "frontend/pause_pages.h"

namespace {

void briefingFrame(PageTarget) { drawMissionBriefingText(int(kPageCentreX)); }

}  // namespace

const PausePage kBriefingPausePage = {nullptr, nullptr, nullptr, briefingFrame};
