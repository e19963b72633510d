// How every table of cases names its rows: by the row's `name`, which is what
// GoogleTest prints of a row and the last part of each test's name. A table's
// file brings it in with `using rows::operator<<;`, where argument-dependent
// lookup finds it for the rows declared there.
#pragma once

#include <ostream>

namespace rows {

template <class Row>
auto operator<<(std::ostream& os, const Row& row) -> decltype(os << row.name)
{
    return os << row.name;
}

}  // namespace rows
