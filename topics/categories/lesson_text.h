// The plain text of the lessons of these topics and their examples, and the
// runs written in them.
#pragma once

#include "page.h"

#include <string>
#include <utility>

namespace categories {

inline const page::Style body{page::font::regular, page::colour::black};
inline const page::Style example{page::font::italic, page::colour::black};

inline page::Run text(std::string words) { return page::run(body, std::move(words)); }
inline page::Run eg(std::string words) { return page::run(example, std::move(words)); }

} // namespace categories
