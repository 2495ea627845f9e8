#pragma once

#include "ui/panels/BasePanel.h"

// Pages that show only what their templates hold.
class PanelInbox final : public SimpleBaseMenu {};
class PanelRanking final : public SimpleBaseMenu {};
class PanelBattlePass final : public SimpleBaseMenu {};
