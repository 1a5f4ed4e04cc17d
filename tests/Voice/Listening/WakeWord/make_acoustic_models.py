#!/usr/bin/env python3
"""Writes tiny acoustic keyword models for the lane's tests into the folder given.

They honour the lane's tensor contract, and the score follows the energy of the audio: the mel
model gives every 160-sample frame ten times its mean square in all 32 bins, the embedding model
averages its patch, and the classifier averages the sixteen embeddings and undoes the lane's
offset, so the score is twice the mean square of the newest audio (0.5 for a constant 0.5). The
weights are powers of two, so a constant input gives an exact score.

Folders written: "models" (all three), "short_mel" (a mel model giving 195 frames, with the same
embedding and classifier). With --bench, "bench" instead: models of the real ones' size and kind
(a filterbank over 25 ms frames, a small convolutional embedding, a dense classifier) with fixed
random weights, for what a hop costs.
"""
import os
import sys

import numpy
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = [helper.make_opsetid("", 13)]


def save(graph, path):
    built = helper.make_model(graph, opset_imports=OPSET)
    built.ir_version = 7
    onnx.checker.check_model(built)
    onnx.save(built, path)


def mel(path, frames):
    used = frames * 160
    audio = helper.make_tensor_value_info("audio", TensorProto.FLOAT, [1, "samples"])
    out = helper.make_tensor_value_info("mel", TensorProto.FLOAT, [1, 1, frames, 32])
    initializers = [
        helper.make_tensor("starts", TensorProto.INT64, [1], [0]),
        helper.make_tensor("ends", TensorProto.INT64, [1], [used]),
        helper.make_tensor("axes", TensorProto.INT64, [1], [1]),
        helper.make_tensor("frame_shape", TensorProto.INT64, [4], [1, 1, frames, 160]),
        # 10 / 160 = 1 / 16: exact.
        helper.make_tensor("weights", TensorProto.FLOAT, [160, 32], [1.0 / 16.0] * (160 * 32)),
    ]
    nodes = [
        helper.make_node("Slice", ["audio", "starts", "ends", "axes"], ["kept"]),
        helper.make_node("Reshape", ["kept", "frame_shape"], ["framed"]),
        helper.make_node("Mul", ["framed", "framed"], ["squares"]),
        helper.make_node("MatMul", ["squares", "weights"], ["mel"]),
    ]
    save(helper.make_graph(nodes, "mel", [audio], [out], initializer=initializers), path)


def embedding(path):
    mels = helper.make_tensor_value_info("mels", TensorProto.FLOAT, [1, 76, 32, 1])
    out = helper.make_tensor_value_info("embedding", TensorProto.FLOAT, [1, 96])
    initializers = [helper.make_tensor("spread", TensorProto.FLOAT, [1, 96], [1.0] * 96)]
    nodes = [
        helper.make_node("ReduceMean", ["mels"], ["mean"], axes=[1, 2, 3], keepdims=0),
        helper.make_node("Unsqueeze", ["mean", "one"], ["column"]),
        helper.make_node("Mul", ["column", "spread"], ["embedding"]),
    ]
    initializers.append(helper.make_tensor("one", TensorProto.INT64, [1], [1]))
    save(helper.make_graph(nodes, "embedding", [mels], [out], initializer=initializers), path)


def classifier(path):
    embeddings = helper.make_tensor_value_info("embeddings", TensorProto.FLOAT, [1, 16, 96])
    out = helper.make_tensor_value_info("score", TensorProto.FLOAT, [1])
    initializers = [
        helper.make_tensor("offset", TensorProto.FLOAT, [1], [2.0]),
        helper.make_tensor("gain", TensorProto.FLOAT, [1], [2.0]),
    ]
    nodes = [
        helper.make_node("ReduceMean", ["embeddings"], ["mean"], axes=[1, 2], keepdims=0),
        helper.make_node("Sub", ["mean", "offset"], ["energy"]),
        helper.make_node("Mul", ["energy", "gain"], ["score"]),
    ]
    save(helper.make_graph(nodes, "classifier", [embeddings], [out], initializer=initializers), path)


def weights(rng, name, *shape):
    return numpy_helper.from_array((rng.standard_normal(shape) * 0.05).astype(numpy.float32), name)


def bench_mel(path, rng):
    audio = helper.make_tensor_value_info("audio", TensorProto.FLOAT, [1, "samples"])
    out = helper.make_tensor_value_info("mel", TensorProto.FLOAT, [1, 1, "frames", 32])
    initializers = [
        weights(rng, "filters", 257, 1, 400),
        numpy_helper.from_array(numpy.abs(rng.standard_normal((257, 32))).astype(numpy.float32) * 0.01, "mel_bank"),
        numpy_helper.from_array(numpy.array([1e-6], dtype=numpy.float32), "floor"),
        numpy_helper.from_array(numpy.array([1], dtype=numpy.int64), "channel_axis"),
    ]
    nodes = [
        helper.make_node("Unsqueeze", ["audio", "channel_axis"], ["signal"]),
        helper.make_node("Conv", ["signal", "filters"], ["bands"], strides=[160]),
        helper.make_node("Mul", ["bands", "bands"], ["power"]),
        helper.make_node("Transpose", ["power"], ["by_frame"], perm=[0, 2, 1]),
        helper.make_node("MatMul", ["by_frame", "mel_bank"], ["mel_power"]),
        helper.make_node("Add", ["mel_power", "floor"], ["floored"]),
        helper.make_node("Log", ["floored"], ["log_mel"]),
        helper.make_node("Unsqueeze", ["log_mel", "channel_axis"], ["mel"]),
    ]
    save(helper.make_graph(nodes, "mel", [audio], [out], initializer=initializers), path)


def bench_embedding(path, rng):
    mels = helper.make_tensor_value_info("mels", TensorProto.FLOAT, [1, 76, 32, 1])
    out = helper.make_tensor_value_info("embedding", TensorProto.FLOAT, [1, 96])
    initializers = [
        weights(rng, "c1", 32, 1, 3, 3), weights(rng, "b1", 32),
        weights(rng, "c2", 64, 32, 3, 3), weights(rng, "b2", 64),
        weights(rng, "c3", 128, 64, 3, 3), weights(rng, "b3", 128),
        weights(rng, "dense", 128, 96), weights(rng, "dense_bias", 96),
    ]
    nodes = [
        helper.make_node("Transpose", ["mels"], ["image"], perm=[0, 3, 1, 2]),
        helper.make_node("Conv", ["image", "c1", "b1"], ["x1"], pads=[1, 1, 1, 1]),
        helper.make_node("Relu", ["x1"], ["r1"]),
        helper.make_node("MaxPool", ["r1"], ["p1"], kernel_shape=[2, 2], strides=[2, 2]),
        helper.make_node("Conv", ["p1", "c2", "b2"], ["x2"], pads=[1, 1, 1, 1]),
        helper.make_node("Relu", ["x2"], ["r2"]),
        helper.make_node("MaxPool", ["r2"], ["p2"], kernel_shape=[2, 2], strides=[2, 2]),
        helper.make_node("Conv", ["p2", "c3", "b3"], ["x3"], pads=[1, 1, 1, 1]),
        helper.make_node("Relu", ["x3"], ["r3"]),
        helper.make_node("GlobalAveragePool", ["r3"], ["pooled"]),
        helper.make_node("Flatten", ["pooled"], ["flat"]),
        helper.make_node("Gemm", ["flat", "dense", "dense_bias"], ["embedding"]),
    ]
    save(helper.make_graph(nodes, "embedding", [mels], [out], initializer=initializers), path)


def bench_classifier(path, rng):
    embeddings = helper.make_tensor_value_info("embeddings", TensorProto.FLOAT, [1, 16, 96])
    out = helper.make_tensor_value_info("score", TensorProto.FLOAT, [1, 1])
    initializers = [
        weights(rng, "hidden", 1536, 128), weights(rng, "hidden_bias", 128),
        weights(rng, "output", 128, 1), weights(rng, "output_bias", 1),
    ]
    nodes = [
        helper.make_node("Flatten", ["embeddings"], ["flat"]),
        helper.make_node("Gemm", ["flat", "hidden", "hidden_bias"], ["h"]),
        helper.make_node("Relu", ["h"], ["r"]),
        helper.make_node("Gemm", ["r", "output", "output_bias"], ["logit"]),
        helper.make_node("Sigmoid", ["logit"], ["score"]),
    ]
    save(helper.make_graph(nodes, "classifier", [embeddings], [out], initializer=initializers), path)


def folder(root, name, frames):
    path = os.path.join(root, name)
    os.makedirs(path, exist_ok=True)
    mel(os.path.join(path, "NolvarMelSpectrogram.onnx"), frames)
    embedding(os.path.join(path, "NolvarSpeechEmbedding.onnx"))
    classifier(os.path.join(path, "NolvarAcousticV2.onnx"))


def main():
    root = sys.argv[1]
    if "--bench" in sys.argv[2:]:
        path = os.path.join(root, "bench")
        os.makedirs(path, exist_ok=True)
        rng = numpy.random.default_rng(7)
        bench_mel(os.path.join(path, "NolvarMelSpectrogram.onnx"), rng)
        bench_embedding(os.path.join(path, "NolvarSpeechEmbedding.onnx"), rng)
        bench_classifier(os.path.join(path, "NolvarAcousticV2.onnx"), rng)
        return
    folder(root, "models", 200)
    folder(root, "short_mel", 195)


if __name__ == "__main__":
    main()
