// The screens of the way in: the title screen, the contents, the greeting,
// the author's note and the bibliography.
#pragma once

#include "../page.h"

namespace way_in {

page::ScreenDefinition dovidnuk();
page::ScreenDefinition zmist();
page::ScreenDefinition cast_im();
page::ScreenDefinition avt();
page::ScreenDefinition lit();

// What choosing contents entry k does: it shows its own screen and hides the
// twelve that the other entries open.
page::Actions contentsDispatch(int k);

} // namespace way_in
