#pragma once

#include "platform/temp_folder.h"

namespace vidovaro::test {

using platform::TempFolder;

}  // namespace vidovaro::test
