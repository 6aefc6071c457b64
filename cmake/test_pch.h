#pragma once
// Precompiled header of the test programs: the program's own one plus the
// test frameworks, which every test source includes and which are slow to
// parse.
#include "pch.h"
#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
