"""Small additive synthesiser for the game's sounds (standard library only).

Buffers are plain lists of floats in [-1, 1]. Every voice renders into a
buffer at a sample offset; `wrap=True` folds a tail that runs past the end
back to the start, which is how the music tracks loop without a seam.
"""

import math
import random
import struct
import wave

TAU = 2.0 * math.pi


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def silence(seconds, rate):
    return [0.0] * int(round(seconds * rate))


def mix_into(buf, voice, start, gain=1.0, wrap=False):
    n = len(buf)
    for i, v in enumerate(voice):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * gain


def adsr(count, rate, attack, decay, sustain, release):
    """Linear attack, exponential-ish decay to sustain, linear release at the end."""
    a = max(1, int(attack * rate))
    d = max(1, int(decay * rate))
    r = max(1, int(release * rate))
    env = [0.0] * count
    for i in range(count):
        if i < a:
            e = i / a
        elif i < a + d:
            t = (i - a) / d
            e = sustain + (1.0 - sustain) * (1.0 - t) ** 2
        else:
            e = sustain
        tail = count - i
        if tail < r:
            e *= tail / r
        env[i] = e
    return env


def tone(freq, seconds, rate, partials=((1, 1.0),), attack=0.004, decay_time=0.3,
         release=0.02, glide_to=None, vibrato=0.0, vibrato_hz=5.0, phase=0.0):
    """A plucked or bell-like tone: sum of partials with an exponential decay.

    `partials` holds (frequency ratio, amplitude); higher partials decay faster,
    which keeps the sound soft. `glide_to` sweeps the pitch exponentially.
    """
    count = int(seconds * rate)
    out = [0.0] * count
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    ratio_step = (glide_to / freq) ** (1.0 / max(1, count)) if glide_to else 1.0
    for ratio, amp in partials:
        f = freq * ratio
        if f * max(1.0, (glide_to or freq) / freq) >= rate * 0.45:
            continue
        decay = decay_time / (1.0 + 0.6 * (ratio - 1.0))
        k = -1.0 / (decay * rate)
        ph = phase
        cur = f
        for i in range(count):
            e = math.exp(k * i)
            if i < a:
                e *= i / a
            tail = count - i
            if tail < r:
                e *= tail / r
            vib = 1.0 + vibrato * math.sin(TAU * vibrato_hz * i / rate) if vibrato else 1.0
            out[i] += amp * e * math.sin(ph)
            ph += TAU * cur * vib / rate
            cur *= ratio_step
    return out


def noise(seconds, rate, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1.0, 1.0) for _ in range(int(seconds * rate))]


def one_pole_lowpass(buf, cutoff_start, rate, cutoff_end=None):
    """One-pole low-pass with an optional exponential cutoff sweep."""
    n = len(buf)
    out = [0.0] * n
    y = 0.0
    c_end = cutoff_end or cutoff_start
    for i, x in enumerate(buf):
        t = i / max(1, n - 1)
        fc = cutoff_start * (c_end / cutoff_start) ** t
        alpha = 1.0 - math.exp(-TAU * fc / rate)
        y += alpha * (x - y)
        out[i] = y
    return out


def highpass(buf, cutoff, rate):
    lp = one_pole_lowpass(buf, cutoff, rate)
    return [x - l for x, l in zip(buf, lp)]


def band_sweep(buf, low_start, low_end, high_start, high_end, rate):
    """Band-pass as a swept low-pass minus a swept low-pass (a whoosh)."""
    a = one_pole_lowpass(buf, high_start, rate, high_end)
    b = one_pole_lowpass(buf, low_start, rate, low_end)
    return [x - y for x, y in zip(a, b)]


def envelope(buf, env):
    return [x * e for x, e in zip(buf, env)]


def shape_env(count, rate, attack, release, curve=2.0):
    """Smooth rise then a curved fall over the whole length (for noises)."""
    a = max(1, int(attack * rate))
    env = [0.0] * count
    for i in range(count):
        if i < a:
            env[i] = math.sin(0.5 * math.pi * i / a) ** 2
        else:
            t = (i - a) / max(1, count - a)
            env[i] = (1.0 - t) ** curve
    r = max(1, int(release * rate))
    for i in range(max(0, count - r), count):
        env[i] *= (count - i) / r
    return env


def feedback_delay(buf, rate, delay_s, feedback, wet, cyclic=False):
    """Echo. With `cyclic`, the echo of the end runs on into the start (loops)."""
    n = len(buf)
    d = int(delay_s * rate)
    line = [0.0] * d
    out = list(buf)
    passes = 2 if cyclic else 1
    pos = 0
    for p in range(passes):
        for i in range(n):
            echoed = line[pos]
            line[pos] = buf[i] + echoed * feedback
            pos = (pos + 1) % d
            if p == passes - 1:
                out[i] = buf[i] + wet * echoed
    return out


def reverb(buf, rate, wet=0.25, room=0.78, cyclic=False):
    """Small Schroeder reverb: four combs in parallel, two all-passes in series."""
    n = len(buf)
    combs = [0.0297, 0.0371, 0.0411, 0.0437]
    passes = 2 if cyclic else 1
    acc = [0.0] * n
    for c in combs:
        d = int(c * rate)
        line = [0.0] * d
        pos = 0
        damp = 0.0
        for p in range(passes):
            for i in range(n):
                y = line[pos]
                damp = y * 0.6 + damp * 0.4
                line[pos] = buf[i] + damp * room
                pos = (pos + 1) % d
                if p == passes - 1:
                    acc[i] += y * 0.25
    for ap in (0.005, 0.0017):
        d = int(ap * rate)
        line = [0.0] * d
        pos = 0
        res = [0.0] * n
        for p in range(passes):
            for i in range(n):
                b = line[pos]
                x = acc[i]
                y = -x * 0.5 + b
                line[pos] = x + b * 0.5
                pos = (pos + 1) % d
                if p == passes - 1:
                    res[i] = y
        acc = res
    return [x + wet * r for x, r in zip(buf, acc)]


def fade_edges(buf, rate, fade_in=0.003, fade_out=0.01):
    n = len(buf)
    fi = min(n, max(1, int(fade_in * rate)))
    fo = min(n, max(1, int(fade_out * rate)))
    for i in range(fi):
        buf[i] *= i / fi
    for i in range(fo):
        buf[n - 1 - i] *= i / fo
    return buf


def trim_tail(buf, rate, threshold=0.0005, keep=0.02):
    """Cut trailing near-silence, keeping a short tail for the fade."""
    end = len(buf)
    while end > 1 and abs(buf[end - 1]) < threshold:
        end -= 1
    end = min(len(buf), end + int(keep * rate))
    return buf[:end]


def peak(buf):
    return max((abs(x) for x in buf), default=0.0)


def max_short_rms(buf, rate, window=0.05):
    w = max(1, int(window * rate))
    best = 0.0
    for s in range(0, max(1, len(buf) - w + 1), max(1, w // 2)):
        seg = buf[s:s + w]
        r = math.sqrt(sum(x * x for x in seg) / len(seg))
        best = max(best, r)
    return best


def db(x):
    return 20.0 * math.log10(x) if x > 0 else -math.inf


def normalise(buf, rate, target_rms_db, peak_db):
    """Scale to a target loudness (loudest 50 ms RMS) without passing the peak ceiling."""
    r = max_short_rms(buf, rate)
    p = peak(buf)
    if r <= 0 or p <= 0:
        return buf
    gain = min(10 ** (target_rms_db / 20.0) / r, 10 ** (peak_db / 20.0) / p)
    return [x * gain for x in buf]


def write_wav(path, buf, rate):
    frames = bytearray()
    for x in buf:
        v = int(round(max(-1.0, min(1.0, x)) * 32767))
        frames += struct.pack('<h', v)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
