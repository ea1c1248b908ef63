#pragma once

// How a connection opens its file: `create` makes a missing file, `read` only
// reads, `update` reads and writes a file that must exist.
enum class SQLMode { create, read, update };
