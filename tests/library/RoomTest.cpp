// The rooms on their own, with no player and no server.
#include "engine/render/Renderer.h"
#include "library/room/LibraryBook.h"
#include "library/room/LibraryBookshelf.h"
#include "library/room/LibraryView3D.h"
#include "library/subjects/LibrarySubject.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

class RoomTest : public EngineTest {
protected:
    RoomTest() { LibrarySubject::init(); }

    static const LibrarySubject& mystery() { return *LibrarySubject::all.front(); }

    static std::vector<std::string> shelvesOf(const LibraryView3D& room) {
        std::vector<std::string> lines;
        for (const LibraryBookshelf* bookshelf : room.bookshelves) {
            for (const LibraryBook* book : bookshelf->books) {
                const Vec3 place = book->node().worldPosition();
                const Vec3 scale = book->node().localScale();
                lines.push_back(fmt::format("{} at {:.4f} {:.4f} {:.4f}, {} by {}", book->node().name, place.x, place.y,
                                            place.z, scale.x, scale.y));
            }
        }
        return lines;
    }
};

TEST_F(RoomTest, BooksFlownInOneByOneStandWhereARebuildPutsThem) {
    constexpr int COUNT = 80;
    LibraryView3D& room = LibraryView3D::create(mystery(), Scene::root());
    room.placeBooks(mystery(), 7);
    std::vector<Ref<LibraryBook>> flown;
    for (int book = 7; book < COUNT; ++book) {
        EXPECT_EQ(room.animatePlacedBook(mystery(), flown), book / 60);
        step();
    }
    EXPECT_TRUE(room.isFlyingBooks());
    ASSERT_TRUE(stepUntil([&] { return !room.isFlyingBooks(); }, 1));
    const std::vector<std::string> shelves = shelvesOf(room);
    ASSERT_THAT(shelves, testing::SizeIs(COUNT));

    const Ref<Node> cobweb = room.bookshelves.back()->decoration;
    ASSERT_TRUE(cobweb);
    room.cleanupBooks();
    EXPECT_FALSE(flown.front());
    EXPECT_FALSE(cobweb);
    room.placeBooks(mystery(), COUNT);
    EXPECT_EQ(shelvesOf(room), shelves);

    LibraryView3D& nextVisit = LibraryView3D::create(mystery(), Scene::root());
    nextVisit.placeBooks(mystery(), COUNT);
    EXPECT_EQ(shelvesOf(nextVisit), shelves);
}

TEST_F(RoomTest, EveryRowIsFilledToTheSameLengthAndTheSurplusIsLeftOut) {
    LibraryView3D& room = LibraryView3D::create(mystery(), Scene::root());
    room.placeBooks(mystery(), 1000);
    EXPECT_EQ(room.booksOnShelves(), room.BOOK_CAPACITY());
    for (const Node* row : room.bookshelves.back()->shelfAnchorsLeft) {
        ASSERT_EQ(row->childCount(), 15);
        EXPECT_EQ(row->child(0).localPosition().x, 0);
        const Node& last = row->child(14);
        EXPECT_NEAR(last.localPosition().x + last.localScale().x * LibraryBookshelf::BOOK_FULL_WIDTH, 1.0366256, 1e-5);
    }

    std::vector<Ref<LibraryBook>> flown;
    EXPECT_EQ(room.animatePlacedBook(mystery(), flown), -1);
    EXPECT_THAT(room.bookshelves.front()->placeBooks(mystery(), 1, false), testing::IsEmpty());
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::HasSubstr("already full")));
}

TEST_F(RoomTest, EveryFullRoomIsDrawnInFortyCallsOrFewer) {
    resize(135, 240);
    ASSERT_THAT(LibrarySubject::all, testing::SizeIs(14));
    for (const LibrarySubject* subject = &mystery(); subject->getNext(); subject = subject->getNext()) {
        LibraryView3D& room = LibraryView3D::create(*subject, Scene::root());
        room.placeBooks(*subject, room.BOOK_CAPACITY());
        room.zoomWide();
        step();
        // A frame as a player sees it, the room's first: a picture taken draws each band of its smooth picture apart.
        Renderer::drawFrame();
        EXPECT_EQ(room.booksOnShelves(), 180) << subject->displayName;
        EXPECT_THAT(Renderer::drawCalls(), testing::AllOf(testing::Gt(3), testing::Le(40))) << subject->displayName;
        room.node().destroy();
    }
}

// Readied in the frame before it is seen, a room still shows its moving picture first and then smooths it a band of
// rows a frame: where it settles is the picture that one drawn all at once by a capture has, as is a capture taken
// midway. Heights whose bands differ, or have no rows at all, too.
TEST_F(RoomTest, ARoomReadiedAheadSettlesOnThePictureOfOneDrawnAtOnce) {
    const auto picture = [&](int framesDrawn, bool isReadied) {
        LibraryView3D& room = LibraryView3D::create(mystery(), Scene::root());
        room.placeBooks(mystery(), 70);
        room.zoomWide();
        if (isReadied) {
            // As the library readies it: its pages in a frame of their own, then the rest.
            room.preparePages();
            step();
            room.prepareFirstPicture();
        }
        for (int frame = 0; frame < 8; ++frame) {
            step();
            if (frame < framesDrawn) {
                Renderer::drawFrame();
            }
        }
        Bitmap taken = Renderer::capture();
        room.node().destroy();
        step();
        return taken;
    };
    for (const IVec2 size : {IVec2(135, 240), IVec2(135, 243), IVec2(135, 3)}) {
        resize(size.x, size.y);
        const Bitmap drawnAtOnce = picture(0, false);
        EXPECT_TRUE(picture(8, true).pixels == drawnAtOnce.pixels) << "settled at " << size.y;
        EXPECT_TRUE(picture(3, false).pixels == drawnAtOnce.pixels) << "taken midway at " << size.y;
    }
}

} // namespace
} // namespace brackwell
