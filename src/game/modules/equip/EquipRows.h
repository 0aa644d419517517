#pragma once

#include "game/common/components/AttributeRows.h"

class BaseUI;

// The five base-attribute rows of the enhancement and equipment screens, with the layout's "+"
// pictures (`add1`..`add5`); the labels are named ("value1", "gain1", ...) so the texts on screen tell
// which row they belong to.
AttributeRows buildEquipRows(BaseUI& screen, double x, double y, double dy, double gainDx);
