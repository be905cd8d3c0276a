#pragma once

#include "app/program.h"
#include "recording_notifier.h"
#include "seeded_random_source.h"

#include <QApplication>
#include <memory>

// A program object with recorded messages and a seeded random source.
struct ProgramFixture {
    RecordingNotifier notifier;
    SeededRandomSource random;
    std::unique_ptr<Program> program = std::make_unique<Program>(notifier, random);

    ProgramState& state() { return program->state(); }
};
