/*
 * Samples are reduced by one percentile rule, and a frame counts as drawn only once GL has
 * finished it. Work that needs a fresh process runs in a forked child, which hands its result back
 * as JSON through a temporary file. The bare window's figures come from the output of a separate
 * program.
 */
#include "benchmarks/Measuring.h"

#include "driver/ChildProcess.h"
#include "engine/render/Renderer.h"
#include "platform/TemporaryFolder.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace brackwell {

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The nearest rank: 0.5 of 5 samples gives ceil(2.5) - 1, index 2. With no samples, or a
    // fraction of 0, the index wraps round and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size()))) - 1);
}

void drawWholeFrame() {
    Renderer::drawFrame();
    Platform::window().present(Renderer::takeChangedAreas());
    glFinish();
}

JSON inOwnProcess(const std::function<Dictionary()>& work) {
    const TemporaryFolder folder;
    const std::string answerFile = folder.file("answer.json");
    const pid_t child = fork();
    if (child == 0) {
        try {
            std::ofstream(answerFile) << JSON::createJsonString(work());
            // Leaving by _exit runs no destructors, so the folder stays for the parent to read.
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{0}\n", failure.what());
            _exit(EXIT_FAILURE);
        }
    }
    // A child ended by a signal also has a non-zero status.
    if (int status = 0; child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error("a measurement failed");
    }
    std::string answer;
    std::getline(std::ifstream(answerFile), answer);
    return JSON(answer);
}

JSON measureBareOffscreenWindow() {
    ChildProcess bare("quillory-bench-bare", {"offscreen"});
    bare.readLine();
    return JSON(bare.readLine());
}

Words windowedPlayerArguments(Scenario& stage) {
    stage.signUp("player", {{"badges", "2,6,12"}});
    PlatformOptions options{.dataFolder = stage.dataFolder("player")};
    stage.server().admit(options);
    return {"--data", options.dataFolder, "--size",       "540x960", "--env",
            "local",  "--server",         options.server, "--ca",    options.extraCertificateFile};
}

} // namespace brackwell
