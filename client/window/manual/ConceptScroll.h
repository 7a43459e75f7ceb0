#pragma once
// Where the terminology scrolls to show concept n ("k" + n): 45 plus, for each of the first
// n - 1 concept entries, 10 plus that entry's height. A number past the last entry counts the
// entries there are; a number below 1 gives 45.
#include <QList>

int conceptScrollPosition(int n, const QList<int>& entryHeights);
