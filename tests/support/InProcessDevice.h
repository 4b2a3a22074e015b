#pragma once
// A test fixture with the desktop's in-process device side as the virtual machine: empty at the start
// of each test, and checked at the end for local references that a call left behind.
#include <gtest/gtest.h>

#include "device/jni/InProcessVm.h"
#include "engine/jni/JniHelper.h"

namespace testing_support {

class InProcessDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm().clear();
        engine::jni::setJavaVM(vm().vm());
    }
    void TearDown() override {
        EXPECT_EQ(vm().liveReferences(), 0u) << "a call left local references behind";
        vm().clear();
        engine::jni::setJavaVM(nullptr);
    }
    static device::jni::InProcessVm& vm() { return device::jni::InProcessVm::instance(); }
};

} // namespace testing_support
