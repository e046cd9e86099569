# The two commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTS := build/test
BENCH := build/bench
SCREEN := 1280x1024x24

.PHONY: run test bench setup build-release build-test format

setup:
	@bash scripts/setup

build-release: setup
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DCLINOVA_TESTS=OFF
	cmake --build $(RELEASE) -j$(JOBS) --target clinova clinova-road

# With a display the program simply runs. Without one it runs on a virtual
# screen and walks its typical road as a user would, saving a numbered picture
# of the whole screen after each step in build/screenshots/.
run: build-release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(RELEASE)/clinova; \
	else \
	  rm -rf build/screenshots; mkdir -p build/screenshots; \
	  xvfb-run -a -s "-screen 0 $(SCREEN)" $(RELEASE)/clinova-road build/screenshots; \
	fi

build-test: setup
	cmake -S . -B $(TESTS) -DCMAKE_BUILD_TYPE=Debug -DCLINOVA_SANITIZE=ON
	cmake --build $(TESTS) -j$(JOBS)

test: build-test
	cd $(TESTS) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j$(JOBS) --timeout 600

bench: setup
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DCLINOVA_TESTS=OFF -DCLINOVA_BENCH=ON
	cmake --build $(BENCH) -j$(JOBS)
	bash bench/run.sh $(BENCH)

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
