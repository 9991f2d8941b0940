#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "platform/Platform.h"
#include "support/Display.h"

#include <optional>

namespace brackwell {
namespace {

// A real window drawn by the software renderer, which draws into the window's own picture: a framebuffer of ours may
// sample a texture a level apart from it.
class RealWindowRendererTest : public SoftwareWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SoftwareWindowTest::SetUp());
        engine.emplace();
    }

    void showFrame() {
        engine->step(Engine::Drawing::OFF);
        Renderer::drawFrame();
        Platform::window().present(Renderer::takeChangedAreas());
    }

    std::optional<Engine> engine;
};

TEST_F(RealWindowRendererTest, AShadeFadingOverTexturesAfterTheWindowLostItsPictureLooksAsIfDrawnWhole) {
    const Ref<Node> screen = Templates::instantiateXml(R"(<Canvas>
        <Image anchor="fill" sprite="White" color="#048"/> <Image anchor="fill" sprite="White" color="#4808"/>
        <Image sprite="Coin" size="333" pos="13.3 -41.7" rotation="0 0 7"/> <Image sprite="Coin" size="171" y="300.6"/>
        <Image anchor="fill" sprite="White" color="#0f04"/> <Image id="shade" anchor="fill" color="#0000"/>
        </Canvas>)",
                                                       Scene::root());
    showFrame();
    Image& shade = *Ref<Image>(screen->find("shade")->getComponent<Image>());
    const auto fadeTo = [&](float alpha) {
        shade.setAlpha(alpha);
        showFrame();
    };
    fadeTo(0.1F);
    // The window loses its picture, as it may when it is uncovered, and the next frame is drawn whole.
    Renderer::drawAnew();
    fadeTo(0.2F);
    // Then the picture beneath the shade is made anew.
    fadeTo(0.3F);
    const Bitmap drawnOver = Renderer::capture();
    Renderer::drawAnew();
    EXPECT_TRUE(Renderer::capture().pixels == drawnOver.pixels);
}

} // namespace
} // namespace brackwell
