"""Threads, interrupts and Dask on a real local cluster."""
import os
import signal
import subprocess
import sys
import textwrap
import threading
import time

import numpy as np
import pytest

import cubic
from conftest import seeded_equations


def big_array(count, seed=5):
    rng = np.random.default_rng(seed)
    p = rng.standard_normal((count, 4)) * 10.0 ** rng.integers(-30, 30, (count, 4))
    p[::97, 0] = 0  # quadratics, whose formula roots are NaN
    return p


def test_threads_give_one_threads_bits_and_report_their_speed():
    p = big_array(2_000_000)
    start = time.perf_counter()
    whole = cubic.roots(p)
    one = time.perf_counter() - start
    parts = np.array_split(p, 8)
    results = [None] * 8

    def solve(i):
        results[i] = cubic.roots(parts[i])

    threads = [threading.Thread(target=solve, args=(i,)) for i in range(8)]
    start = time.perf_counter()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    eight = time.perf_counter() - start
    assert np.concatenate(results).view(np.uint64).tobytes() == whole.view(np.uint64).tobytes()
    print(f"threads: one {one:.3f} s, eight {eight:.3f} s, ratio {one / eight:.2f}")


def test_a_keyboard_interrupt_stops_a_long_exact_array():
    script = textwrap.dedent("""
        import sys, time, numpy as np, cubic
        p = np.random.default_rng(3).standard_normal((20_000_000, 4))
        print("started", flush=True)
        try:
            cubic.roots(p, exact=True)
        except KeyboardInterrupt:
            print("interrupted", flush=True)
            sys.exit(7)
    """)
    child = subprocess.Popen([sys.executable, "-c", script], stdout=subprocess.PIPE,
                             env=dict(os.environ))
    try:
        assert child.stdout.readline() == b"started\n"
        time.sleep(0.5)
        sent = time.perf_counter()
        child.send_signal(signal.SIGINT)
        assert child.wait(timeout=20) == 7
        print(f"interrupt: honoured after {time.perf_counter() - sent:.3f} s")
        assert child.stdout.read() == b"interrupted\n"
    finally:
        child.kill()
        child.wait()


def test_dask_on_a_local_cluster_survives_a_killed_worker():
    distributed = pytest.importorskip("distributed")
    import dask.array as da
    import cubic.dask

    p = big_array(1_000_000, seed=11)
    want = cubic.roots(p)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address=None,
                                  silence_logs=40) as cluster, \
            distributed.Client(cluster, timeout="20s") as client:
        lazy = cubic.dask.roots(da.from_array(p, chunks=(20_000, 2)))
        assert lazy.shape == (1_000_000, 3) and lazy.dtype == np.complex128
        solved = lazy.persist()
        futures = distributed.futures_of(solved)
        deadline = time.monotonic() + 30
        while sum(f.done() for f in futures) < 4:
            assert time.monotonic() < deadline, "no task finished"
            time.sleep(0.01)
        pids = client.run(os.getpid)
        victim = sorted(pids.values())[0]
        os.kill(victim, signal.SIGKILL)
        got = client.compute(solved).result(timeout=60)
    assert got.view(np.uint64).tobytes() == want.view(np.uint64).tobytes()


def test_dask_roots_reject_what_roots_reject():
    da = pytest.importorskip("dask.array")
    import cubic.dask
    with pytest.raises(ValueError, match=r"not shape \(3, 5\)"):
        cubic.dask.roots(da.zeros((3, 5)))
    with pytest.raises(TypeError, match="not complex128"):
        cubic.dask.roots(da.zeros((3, 4), dtype=complex))
    small = np.array(seeded_equations(50))
    np.testing.assert_array_equal(
        cubic.dask.roots(da.from_array(small, chunks=(7, 3)), exact=False).compute(),
        cubic.roots(small))
