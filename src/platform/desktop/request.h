// What a window is opened for, and how it ended. The numbers are those of the C interface.
#pragma once

namespace qarv {

enum class Request { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };
enum class Response { Completed = 1, Cancelled = 2 };

}  // namespace qarv
