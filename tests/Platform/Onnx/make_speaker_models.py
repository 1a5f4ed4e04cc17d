#!/usr/bin/env python3
"""Writes tiny speaker-embedding models for the embedder tests into the folder given.

Each plain model sums its input waveform and spreads that sum over its output with fixed weights,
so the output depends on every sample handed in and its size is whatever the test needs. The
spectral models tell voices apart by pitch: a bank of tuned filters, the energy each passes, at
unit length or scaled by a fixed factor, as real networks give their output at their own scale.
"""
import math
import os
import sys

import onnx
from onnx import TensorProto, helper


def model(path, input_name, output_name, size, scale=1.0):
    audio = helper.make_tensor_value_info(input_name, TensorProto.FLOAT, [1, "samples"])
    out = helper.make_tensor_value_info(output_name, TensorProto.FLOAT, [1, size])
    weights = helper.make_tensor("weights", TensorProto.FLOAT, [1, size], [scale * (i + 1) for i in range(size)])
    bias = helper.make_tensor("bias", TensorProto.FLOAT, [1, size], [scale * 0.5] * size)
    nodes = [
        helper.make_node("ReduceSum", [input_name], ["total"], axes=[1], keepdims=1),
        helper.make_node("Mul", ["total", "weights"], ["spread"]),
        helper.make_node("Add", ["spread", "bias"], [output_name]),
    ]
    graph = helper.make_graph(nodes, "speaker", [audio], [out], initializer=[weights, bias])
    built = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)])
    built.ir_version = 7
    onnx.checker.check_model(built)
    onnx.save(built, path)


def spectral_model(path, size, scale):
    taps = 400
    audio = helper.make_tensor_value_info("audio", TensorProto.FLOAT, [1, "samples"])
    out = helper.make_tensor_value_info("embedding", TensorProto.FLOAT, [1, size])
    # Filter k rings at 60 Hz plus 10 Hz per step, under a Hann window, at 16 kHz.
    bank = []
    for k in range(size):
        hz = 60.0 + 10.0 * k
        for t in range(taps):
            window = 0.5 - 0.5 * math.cos(2 * math.pi * t / (taps - 1))
            bank.append(window * math.cos(2 * math.pi * hz * t / 16000.0))
    filters = helper.make_tensor("filters", TensorProto.FLOAT, [size, 1, taps], bank)
    factor = helper.make_tensor("factor", TensorProto.FLOAT, [1], [scale])
    nodes = [
        helper.make_node("Unsqueeze", ["audio"], ["channels"], axes=[1]),
        helper.make_node("Conv", ["channels", "filters"], ["rings"], strides=[8]),
        helper.make_node("Mul", ["rings", "rings"], ["power"]),
        helper.make_node("ReduceMean", ["power"], ["energy"], axes=[2], keepdims=0),
        helper.make_node("Sqrt", ["energy"], ["magnitude"]),
        helper.make_node("LpNormalization", ["magnitude"], ["unit"], axis=1, p=2),
        helper.make_node("Mul", ["unit", "factor"], ["embedding"]),
    ]
    graph = helper.make_graph(nodes, "spectral_speaker", [audio], [out], initializer=[filters, factor])
    built = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)])
    built.ir_version = 7
    onnx.checker.check_model(built)
    onnx.save(built, path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    model(os.path.join(folder, "ecapa_tdnn.onnx"), "audio", "embedding", 192)
    model(os.path.join(folder, "ecapa_191.onnx"), "audio", "embedding", 191)
    model(os.path.join(folder, "ecapa_193.onnx"), "audio", "embedding", 193)
    model(os.path.join(folder, "wespeaker.onnx"), "feats", "embs", 256)
    model(os.path.join(folder, "wespeaker_zero.onnx"), "feats", "embs", 256, scale=0.0)
    spectral_model(os.path.join(folder, "ecapa_spectral_unit.onnx"), 192, 1.0)
    spectral_model(os.path.join(folder, "ecapa_spectral_norm10.onnx"), 192, 10.0)


if __name__ == "__main__":
    main()
