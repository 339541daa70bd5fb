#pragma once

#include "engine/scene/Template.h"

/// A toy island with the colours and the commonest props of that chapter's level, about 280 by 220. A locked one is
/// gray.
Template ChapterPicture(int chapter, bool isLocked);
