// What assistive tools hear of a screen's exercise items: each control named
// by its own item, each block's title and instruction heard as the keyboard
// enters the block.
#pragma once

#include <QString>

class QWidget;

namespace accessible {

// Names every item control of the screen by the words of its own item: the
// word or phrase of its row (a gap in a sentence by the sentence, the gap
// marked), with the column it answers where its table has column heads. An
// option button says its caption and the word it answers. Where two
// controls would still sound alike, each says which one it is.
void nameItems(QWidget* screen);

// Gives the first control of each block, in keyboard order from `first`,
// the block's title and instruction as its description.
void describeBlocks(QWidget* screen, QWidget* first);

} // namespace accessible
