/*
 * Checks finding a QObject by a slash-separated path of object names, and the typed lookup that
 * also demands a class. Each step searches all levels below the node found by the step before,
 * nearest level first, and a failed step gives nullptr.
 */
#include "platform/NodePath.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

namespace {

// The parent owns the node, so a whole tree is freed with the root on the test's stack.
QObject* make(const char* name, QObject* parent) {
  auto* node = new QObject(parent);
  node->setObjectName(name);
  return node;
}

TEST(NodePath, FindsEachStepBelowThePreviousOne) {
  QObject root;
  QObject* mid = make("Mid", &root);
  // Screen is created before Box, so a depth-first search for Options would meet the deeper one
  // first and fail the "Mid/Options" case.
  QObject* screen = make("Screen", mid);
  QObject* menus = make("Menus", screen);
  QObject* deepOptions = make("Options", menus);
  QObject* box = make("Box", mid);
  QObject* nearOptions = make("Options", box);

  struct Case {
    QObject* from;
    const char* path;
    QObject* expected;
  };
  const Case cases[] = {
      {&root, "", &root},
      {&root, "Mid", mid},
      {&root, "Mid/Screen/Menus/Options", deepOptions},
      {&root, "Menus", menus},                  // a step may skip levels
      {&root, "Mid/Options", nearOptions},      // the shallower of two equal names wins
      {&root, "Mid//Screen/", screen},          // empty steps are ignored
      {&root, "Box/Menus", nullptr},            // Menus is not below Box
      {&root, "Mid/Missing", nullptr},
      {&root, "Missing/Options", nullptr},
      {screen, "Menus/Options", deepOptions},
      {nullptr, "Mid", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(findNode(c.from, c.path), c.expected) << c.path;
}

TEST(NodePath, NodeChecksTheType) {
  QObject root;
  make("Mid", &root);
  auto* clock = new QTimer(&root);
  clock->setObjectName("Clock");
  EXPECT_EQ(node<QTimer>(&root, "Clock"), clock);
  // The name exists here, but it belongs to a plain QObject.
  EXPECT_EQ(node<QTimer>(&root, "Mid"), nullptr);
  EXPECT_EQ(node<QTimer>(&root, "Nope"), nullptr);
}

}  // namespace
