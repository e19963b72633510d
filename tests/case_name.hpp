#pragma once

#include <string>

#include <gtest/gtest.h>

// Names each case of a parameterised test by the `name` field of its row.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};
