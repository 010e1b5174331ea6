/*
 * Tests kern::App. stopNu is called from four threads while the main thread waits in wachtOpStop,
 * and the app must end up stopped. gezien must stamp the clock and clear the close signal, and
 * willekeurigHex must give two lowercase hex characters per byte.
 */
#include "../kern/app.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(App, StopNuSluitEenKeer) {
  kern::App app;
  app.klok = [] { return int64_t{0}; };
  std::vector<std::thread> partijen;
  for (int i = 0; i < 4; ++i) partijen.emplace_back([&] { app.stopNu(); });
  app.wachtOpStop();
  for (auto& t : partijen) t.join();
  EXPECT_TRUE(app.gestopt());
  app.stopNu();  // later calls do nothing
}

TEST(App, GezienWistSluitsignaal) {
  kern::App app;
  int64_t nu = 50;
  app.klok = [&] { return nu; };
  app.sluitSinds = 10;
  nu = 70;
  app.gezien();
  EXPECT_EQ(app.laatstZien, 70);
  EXPECT_EQ(app.sluitSinds, 0);
}

TEST(App, WillekeurigHex) {
  std::string fout;
  auto a = kern::willekeurigHex(16, fout), b = kern::willekeurigHex(16, fout);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
}
