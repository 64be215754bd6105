// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "clock.h"
#include "picture.h"
#include "random_source.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FixedClock final : public Clock
{
public:
    std::string time = "12:00:00";
    std::string timeText() const override { return time; }
};

// Hands out the draws it was given, and counts what was taken.
class ScriptedRandom final : public RandomSource
{
public:
    std::deque<double> draws;
    int taken = 0;

    double next() override
    {
        ++taken;
        if (draws.empty())
            return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
};

// A picture that remembers which file it came from.
struct FakePicture final : Picture
{
    explicit FakePicture(std::string p)
        : path(std::move(p))
    { }
    std::string path;
};

// Pictures "read" from the program's folder, given here: each remembers its full path.
class FakePictureLoader final : public PictureLoader
{
public:
    std::string folder = "/games/zandrel";
    std::vector<std::string> loaded;
    std::map<std::string, std::string> failures; // path -> reason
    std::function<void()> onLoad;

    PictureHandle load(const std::string &fileName) override
    {
        const std::string path = folder + "/" + fileName;
        loaded.push_back(path);
        if (onLoad)
            onLoad();
        if (auto failure = failures.find(path); failure != failures.end())
            throw PictureLoadError(path, failure->second);
        return std::make_shared<FakePicture>(path);
    }
};

inline std::string pathOf(const PictureHandle &picture)
{
    const auto *fake = dynamic_cast<const FakePicture *>(picture.get());
    return fake ? fake->path : std::string();
}
