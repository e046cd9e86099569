# The two commands: `make run` and `make test`; `make package` builds the .deb.
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTS := build/test
BENCH := build/bench
THREADS := build/threads
REALTIME := build/realtime
PACKAGE := build/package
SCREEN := 1280x1024x24

.PHONY: run test test-threads test-realtime bench package setup build-release build-test build-bench format check-format check-tidy

setup:
	@bash scripts/setup

build-release: setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DCLINOVA_TESTS=OFF
	cmake --build $(RELEASE) -j$(JOBS) --target clinova clinova-road clinova-tour

# With a display the program simply runs. Without one it runs on a virtual
# screen with a light window manager (openbox, so windows have title bars as
# on a desktop) and walks its typical road as a user would, saving a numbered
# picture of the whole screen after each step in build/screenshots/.
run: build-release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(RELEASE)/clinova; \
	else \
	  rm -rf build/screenshots; mkdir -p build/screenshots; \
	  xvfb-run -a -s "-screen 0 $(SCREEN)" sh -c \
	    'openbox >/dev/null 2>&1 & sleep 1; exec $(RELEASE)/clinova-road build/screenshots'; \
	fi

# TEST_FLAGS adds CMake options to the test build (CI builds the benchmarks
# there too: -DCLINOVA_BENCH=ON).
build-test: setup
	cmake -S . -B $(TESTS) -DCMAKE_BUILD_TYPE=Debug -DCLINOVA_SANITIZE=ON $(TEST_FLAGS)
	cmake --build $(TESTS) -j$(JOBS)

test: build-test
	cd $(TESTS) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j$(JOBS) --timeout 600

# The audio engine, the sound and tune players and their stress test under
# ThreadSanitizer, built on their own: tests/threads/, suppressions in
# tests/tsan.supp. The synthesizer loads a soundfont's samples on OpenMP
# threads; libgomp is not built with ThreadSanitizer, hands its work over
# through futexes the checker cannot see (each report blames a free() of its
# own memory) and has no symbols a suppression could name: one OpenMP thread
# keeps that work on the thread that asked for it.
test-threads: setup
	cmake -S . -B $(THREADS) -DCMAKE_BUILD_TYPE=Debug -DCLINOVA_THREAD_SANITIZE=ON
	cmake --build $(THREADS) -j$(JOBS) --target test_threads
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy OMP_NUM_THREADS=1 \
	  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan.supp" \
	  $(THREADS)/tests/test_threads

# The same stress under clang's RealtimeSanitizer, built on its own with
# clang 22 (scripts/setup installs it and its symbolizer, which the
# suppressions need, for this target only): the audio
# callbacks and everything they call in our code are [[clang::nonblocking]],
# and any lock, allocation or blocking call beneath them stops the run.
# tests/rtsan.supp names the few library functions that do so inside, and why.
test-realtime:
	@bash scripts/setup realtime
	cmake -S . -B $(REALTIME) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-22 \
	  -DCLINOVA_REALTIME_SANITIZE=ON
	cmake --build $(REALTIME) -j$(JOBS) --target test_threads
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy OMP_NUM_THREADS=1 \
	  RTSAN_OPTIONS="halt_on_error=1 suppressions=$(CURDIR)/tests/rtsan.supp \
	  external_symbolizer_path=/usr/lib/llvm-22/bin/llvm-symbolizer" \
	  $(REALTIME)/tests/test_threads

# A Release build with Debian's hardening flags, packaged by CPack into
# $(PACKAGE)/clinova_<version>_<arch>.deb.
package: setup
	cmake -S . -B $(PACKAGE) -DCMAKE_BUILD_TYPE=Release -DCLINOVA_TESTS=OFF -DCLINOVA_WERROR=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE) -j$(JOBS)
	cd $(PACKAGE) && cpack -G DEB

build-bench: setup
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DCLINOVA_TESTS=OFF -DCLINOVA_BENCH=ON
	cmake --build $(BENCH) -j$(JOBS)

bench: build-bench
	bash bench/run.sh $(BENCH)

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

check-format:
	@bash scripts/check-format

# clang-tidy (.clang-tidy) over the program's, tools' and tests' sources of a
# configured build (TIDY_BUILD, default the test build); about a quarter of an
# hour on two cores, so CI leaves it out.
TIDY_BUILD ?= $(TESTS)
check-tidy:
	@bash scripts/check-tidy $(TIDY_BUILD)
