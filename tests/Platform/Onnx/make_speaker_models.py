#!/usr/bin/env python3
"""Writes tiny speaker-embedding models for the embedder tests into the folder given.

Each model sums its input waveform and spreads that sum over its output with fixed weights,
so the output depends on every sample handed in and its size is whatever the test needs.
"""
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


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    model(os.path.join(folder, "ecapa_tdnn.onnx"), "audio", "embedding", 192)
    model(os.path.join(folder, "ecapa_191.onnx"), "audio", "embedding", 191)
    model(os.path.join(folder, "ecapa_193.onnx"), "audio", "embedding", 193)
    model(os.path.join(folder, "wespeaker.onnx"), "feats", "embs", 256)
    model(os.path.join(folder, "wespeaker_zero.onnx"), "feats", "embs", 256, scale=0.0)


if __name__ == "__main__":
    main()
