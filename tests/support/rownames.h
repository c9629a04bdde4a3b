#pragma once

#include <gtest/gtest.h>

#include <string>

namespace support {

// Names a parameterised row by its case's `name`, so that a failure says which row it was.
struct RowName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace support
