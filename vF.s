	.file	"vF.cpp"
	.text
	.section	.text.unlikely,"ax",@progbits
	.align 2
	.type	_ZZN5cubic12_GLOBAL__N_117solve_substitutedERKNS0_5CubicEENKUlSt7complexIdEE_clES5_, @function
_ZZN5cubic12_GLOBAL__N_117solve_substitutedERKNS0_5CubicEENKUlSt7complexIdEE_clES5_:
.LFB2942:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	movq	%xmm1, %r15
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdi, %rbx
	movl	(%rdi), %edi
	call	ldexp@PLT
	movl	(%rbx), %edi
	movq	%xmm0, %r14
	movq	%r15, %xmm0
	call	ldexp@PLT
	popq	%rbx
	.cfi_def_cfa_offset 24
	movaps	%xmm0, %xmm1
	movq	%r14, %xmm0
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE2942:
	.size	_ZZN5cubic12_GLOBAL__N_117solve_substitutedERKNS0_5CubicEENKUlSt7complexIdEE_clES5_, .-_ZZN5cubic12_GLOBAL__N_117solve_substitutedERKNS0_5CubicEENKUlSt7complexIdEE_clES5_
	.type	_ZN5cubic12_GLOBAL__N_117clear_range_flagsEv, @function
_ZN5cubic12_GLOBAL__N_117clear_range_flagsEv:
.LFB2932:
	.cfi_startproc
	pushq	%rcx
	.cfi_def_cfa_offset 16
	movl	$24, %edi
	call	fetestexcept@PLT
	testl	%eax, %eax
	je	.L3
	movl	$24, %edi
	popq	%rdx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	jmp	feclearexcept@PLT
.L3:
	.cfi_restore_state
	popq	%rax
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE2932:
	.size	_ZN5cubic12_GLOBAL__N_117clear_range_flagsEv, .-_ZN5cubic12_GLOBAL__N_117clear_range_flagsEv
	.text
	.p2align 4
	.globl	_ZN5cubic19principal_cube_rootESt7complexIdE
	.type	_ZN5cubic19principal_cube_rootESt7complexIdE, @function
_ZN5cubic19principal_cube_rootESt7complexIdE:
.LFB2948:
	.cfi_startproc
	movapd	%xmm0, %xmm3
	pxor	%xmm0, %xmm0
	movapd	%xmm1, %xmm4
	subq	$56, %rsp
	.cfi_def_cfa_offset 64
	ucomisd	%xmm0, %xmm1
	jp	.L8
	jne	.L8
	ucomisd	%xmm3, %xmm3
	jp	.L10
	movapd	%xmm3, %xmm0
	movsd	%xmm1, 24(%rsp)
	andpd	.LC2(%rip), %xmm0
	movsd	.LC1(%rip), %xmm1
	movsd	%xmm3, (%rsp)
	call	pow@PLT
	movsd	24(%rsp), %xmm4
	movsd	(%rsp), %xmm3
	movapd	%xmm0, %xmm2
.L14:
	pxor	%xmm0, %xmm0
	comisd	%xmm0, %xmm3
	jb	.L11
	movmskpd	%xmm3, %eax
	testb	$1, %al
	je	.L19
.L11:
	movapd	%xmm3, %xmm1
	movapd	%xmm4, %xmm0
	movsd	%xmm2, (%rsp)
	call	atan2@PLT
	leaq	40(%rsp), %rdi
	leaq	32(%rsp), %rsi
	divsd	.LC3(%rip), %xmm0
	call	sincos@PLT
	movsd	(%rsp), %xmm2
	movupd	32(%rsp), %xmm0
	unpcklpd	%xmm2, %xmm2
	mulpd	%xmm0, %xmm2
	movaps	%xmm2, (%rsp)
	movsd	(%rsp), %xmm0
	movsd	8(%rsp), %xmm1
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L8:
	.cfi_restore_state
	movapd	%xmm4, %xmm1
	movapd	%xmm3, %xmm0
	movsd	%xmm3, 24(%rsp)
	movsd	%xmm4, (%rsp)
	call	cabs@PLT
	movsd	.LC1(%rip), %xmm1
	call	pow@PLT
	movsd	(%rsp), %xmm4
	movsd	24(%rsp), %xmm3
	movapd	%xmm0, %xmm2
	jmp	.L11
	.p2align 4,,10
	.p2align 3
.L19:
	mulsd	%xmm2, %xmm4
	movapd	%xmm2, %xmm5
	unpcklpd	%xmm4, %xmm5
	movaps	%xmm5, (%rsp)
	movsd	(%rsp), %xmm0
	movsd	8(%rsp), %xmm1
	addq	$56, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L10:
	.cfi_restore_state
	movapd	%xmm3, %xmm0
	movsd	%xmm3, 24(%rsp)
	movsd	%xmm1, (%rsp)
	call	cabs@PLT
	movsd	.LC1(%rip), %xmm1
	call	pow@PLT
	movsd	(%rsp), %xmm4
	movsd	24(%rsp), %xmm3
	movapd	%xmm0, %xmm2
	jmp	.L14
	.cfi_endproc
.LFE2948:
	.size	_ZN5cubic19principal_cube_rootESt7complexIdE, .-_ZN5cubic19principal_cube_rootESt7complexIdE
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC4:
	.string	"a"
.LC5:
	.string	"b"
.LC6:
	.string	"aa"
.LC7:
	.string	"ab"
.LC8:
	.string	"ac"
.LC9:
	.string	"bb"
.LC10:
	.string	"aaa"
.LC11:
	.string	"aad"
.LC12:
	.string	"abc"
.LC13:
	.string	"bbb"
	.section	.text.unlikely
	.type	_ZN5cubic12_GLOBAL__N_121solve_near_range_edgeERKNS0_5CubicERNS_10RootTripleE, @function
_ZN5cubic12_GLOBAL__N_121solve_near_range_edgeERKNS0_5CubicERNS_10RootTripleE:
.LFB2947:
	.cfi_startproc
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	movq	%rsi, %r13
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$280, %rsp
	.cfi_def_cfa_offset 336
	movups	(%rdi), %xmm7
	movaps	%xmm7, 112(%rsp)
	movups	16(%rdi), %xmm7
	movaps	%xmm7, 128(%rsp)
	call	_ZN5cubic12_GLOBAL__N_117clear_range_flagsEv
	movsd	120(%rsp), %xmm2
	movsd	112(%rsp), %xmm0
	movsd	.LC14(%rip), %xmm3
	movsd	.LC3(%rip), %xmm4
	movaps	%xmm2, %xmm6
	movaps	112(%rsp), %xmm5
	movups	120(%rsp), %xmm7
	addsd	%xmm2, %xmm6
	mulsd	%xmm0, %xmm3
	movsd	128(%rsp), %xmm1
	mulsd	%xmm0, %xmm4
	unpcklpd	%xmm5, %xmm5
	mulsd	%xmm2, %xmm6
	mulsd	%xmm0, %xmm3
	mulsd	136(%rsp), %xmm3
	mulsd	%xmm4, %xmm1
	mulsd	%xmm2, %xmm6
	mulsd	.LC16(%rip), %xmm0
	addsd	%xmm6, %xmm3
	movsd	.LC15(%rip), %xmm6
	mulsd	112(%rsp), %xmm6
	movhpd	.LC15(%rip), %xmm0
	mulpd	%xmm5, %xmm0
	unpcklpd	%xmm3, %xmm1
	movsd	120(%rsp), %xmm3
	mulsd	%xmm2, %xmm6
	divsd	%xmm4, %xmm2
	mulpd	%xmm5, %xmm0
	unpcklpd	%xmm6, %xmm3
	mulpd	%xmm7, %xmm3
	subpd	%xmm3, %xmm1
	shufpd	$1, %xmm1, %xmm1
	divpd	%xmm0, %xmm1
	movsd	%xmm2, 96(%rsp)
	movaps	%xmm1, 80(%rsp)
	movl	$24, %edi
	call	fetestexcept@PLT
	testl	%eax, %eax
	jne	.L21
.L36:
	movsd	88(%rsp), %xmm1
	movsd	80(%rsp), %xmm7
	movb	$1, %dl
	movaps	%xmm1, %xmm0
	movaps	%xmm7, %xmm3
	movsd	%xmm7, 8(%rsp)
	mulsd	%xmm1, %xmm0
	mulsd	%xmm1, %xmm0
	movaps	%xmm7, %xmm1
	mulsd	%xmm7, %xmm1
	addsd	%xmm1, %xmm0
	xorps	%xmm1, %xmm1
	mulsd	%xmm1, %xmm3
	addsd	%xmm3, %xmm3
	addsd	%xmm1, %xmm3
	ucomisd	%xmm1, %xmm3
	setp	%al
	cmovne	%edx, %eax
	testb	%al, %al
	jne	.L22
	ucomisd	%xmm0, %xmm0
	jp	.L22
	jmp	.L114
.L21:
	movups	(%r12), %xmm7
	xorl	%r14d, %r14d
	movl	$2147483647, %ebp
	xorps	%xmm1, %xmm1
	leaq	.LC5(%rip), %rax
	leaq	.LC4(%rip), %rsi
	movl	$-2147483648, %ebx
	movaps	%xmm7, 144(%rsp)
	movups	16(%r12), %xmm7
	movq	%rsi, %xmm0
	leaq	.LC6(%rip), %rcx
	leaq	.LC8(%rip), %rsi
	movaps	%xmm7, 160(%rsp)
	movq	%rax, %xmm7
	leaq	.LC7(%rip), %rax
	punpcklqdq	%xmm7, %xmm0
	movq	%rax, %xmm7
	leaq	.LC9(%rip), %rax
	movaps	%xmm0, 192(%rsp)
	movq	%rcx, %xmm0
	leaq	.LC10(%rip), %rcx
	punpcklqdq	%xmm7, %xmm0
	movq	%rax, %xmm7
	leaq	.LC11(%rip), %rax
	movaps	%xmm0, 208(%rsp)
	movq	%rsi, %xmm0
	leaq	.LC12(%rip), %rsi
	punpcklqdq	%xmm7, %xmm0
	movq	%rax, %xmm7
	leaq	.LC13(%rip), %rax
	movaps	%xmm0, 224(%rsp)
	movq	%rcx, %xmm0
	punpcklqdq	%xmm7, %xmm0
	movq	%rax, %xmm7
	movaps	%xmm0, 240(%rsp)
	movq	%rsi, %xmm0
	punpcklqdq	%xmm7, %xmm0
	movaps	%xmm0, 256(%rsp)
.L33:
	movq	192(%rsp,%r14), %rsi
	xorl	%edx, %edx
	xorl	%ecx, %ecx
	xorl	%r15d, %r15d
.L24:
	movsbl	(%rsi,%rdx), %eax
	testb	%al, %al
	je	.L115
	subl	$97, %eax
	movb	$0, %dil
	cltq
	movsd	144(%rsp,%rax,8), %xmm0
	ucomisd	%xmm1, %xmm0
	setnp	%al
	cmovne	%edi, %eax
	orl	%eax, %ecx
	ucomisd	%xmm1, %xmm0
	jp	.L96
	movl	$0, %eax
	je	.L25
.L96:
	movq	%rdx, 24(%rsp)
	movb	%cl, 16(%rsp)
	movq	%rsi, 8(%rsp)
	call	ilogb@PLT
	movq	24(%rsp), %rdx
	movb	16(%rsp), %cl
	xorps	%xmm1, %xmm1
	movq	8(%rsp), %rsi
.L25:
	addl	%eax, %r15d
	incq	%rdx
	jmp	.L24
.L115:
	testb	%cl, %cl
	jne	.L28
	movl	$1015, %eax
	movl	%edx, %esi
	subl	%edx, %eax
	movl	%eax, %ecx
	movl	$-1022, %eax
	subl	%r15d, %eax
	js	.L29
	leal	-1(%rax,%rdx), %eax
	cltd
	idivl	%esi
	jmp	.L30
.L29:
	leal	1022(%r15), %eax
	cltd
	idivl	%esi
	negl	%eax
.L30:
	cmpl	%eax, %ebx
	cmovl	%eax, %ebx
	movl	%ecx, %eax
	subl	%r15d, %eax
	testl	%eax, %eax
	jg	.L31
	movl	%esi, %edx
	subl	%eax, %edx
	leal	-1(%rdx), %eax
	cltd
	idivl	%esi
	jmp	.L32
.L31:
	cltd
	idivl	%esi
	negl	%eax
.L32:
	negl	%eax
	cmpl	%eax, %ebp
	cmovg	%eax, %ebp
.L28:
	addq	$8, %r14
	cmpq	$80, %r14
	jne	.L33
	cmpl	%ebp, %ebx
	jg	.L35
	movl	%ebx, %eax
	movl	$2, %ecx
	cltd
	idivl	%ecx
	movl	%eax, %ebx
	movl	%ebp, %eax
	cltd
	idivl	%ecx
	addl	%eax, %ebx
	call	_ZN5cubic12_GLOBAL__N_117clear_range_flagsEv
	movsd	(%r12), %xmm0
	movl	%ebx, %edi
	call	ldexp@PLT
	movl	%ebx, %edi
	movsd	%xmm0, 192(%rsp)
	movsd	8(%r12), %xmm0
	call	ldexp@PLT
	movl	%ebx, %edi
	movsd	%xmm0, 200(%rsp)
	movsd	16(%r12), %xmm0
	call	ldexp@PLT
	movl	%ebx, %edi
	movsd	%xmm0, 208(%rsp)
	movsd	24(%r12), %xmm0
	call	ldexp@PLT
	movsd	%xmm0, 216(%rsp)
	movsd	.LC14(%rip), %xmm3
	movsd	.LC3(%rip), %xmm4
	movaps	192(%rsp), %xmm5
	movups	200(%rsp), %xmm7
	movsd	200(%rsp), %xmm2
	movsd	192(%rsp), %xmm0
	movsd	208(%rsp), %xmm1
	unpcklpd	%xmm5, %xmm5
	mulsd	%xmm0, %xmm3
	movaps	%xmm2, %xmm6
	addsd	%xmm2, %xmm6
	mulsd	%xmm0, %xmm4
	mulsd	%xmm2, %xmm6
	mulsd	%xmm0, %xmm3
	mulsd	216(%rsp), %xmm3
	mulsd	%xmm4, %xmm1
	mulsd	.LC16(%rip), %xmm0
	mulsd	%xmm2, %xmm6
	movhpd	.LC15(%rip), %xmm0
	addsd	%xmm6, %xmm3
	movsd	.LC15(%rip), %xmm6
	mulpd	%xmm5, %xmm0
	mulsd	192(%rsp), %xmm6
	unpcklpd	%xmm3, %xmm1
	movsd	200(%rsp), %xmm3
	mulpd	%xmm5, %xmm0
	mulsd	%xmm2, %xmm6
	divsd	%xmm4, %xmm2
	unpcklpd	%xmm6, %xmm3
	mulpd	%xmm7, %xmm3
	subpd	%xmm3, %xmm1
	shufpd	$1, %xmm1, %xmm1
	divpd	%xmm0, %xmm1
	movsd	%xmm2, 96(%rsp)
	movaps	%xmm1, 80(%rsp)
	movl	$24, %edi
	call	fetestexcept@PLT
	testl	%eax, %eax
	je	.L36
	jmp	.L35
.L22:
	movaps	%xmm3, %xmm1
	call	csqrt@PLT
	movaps	%xmm0, %xmm4
	movaps	%xmm1, %xmm3
	jmp	.L38
.L114:
	comisd	%xmm1, %xmm0
	jp	.L43
	xorps	%xmm4, %xmm4
	je	.L38
	jbe	.L43
	movsd	%xmm3, 16(%rsp)
	call	sqrt@PLT
	movsd	16(%rsp), %xmm3
	movaps	%xmm0, %xmm4
	jmp	.L38
.L43:
	xorps	.LC17(%rip), %xmm0
	movsd	%xmm3, 16(%rsp)
	call	sqrt@PLT
	movsd	16(%rsp), %xmm3
	xorps	%xmm4, %xmm4
	andps	.LC17(%rip), %xmm3
	movaps	%xmm0, %xmm1
	movq	.LC17(%rip), %xmm0
	andnps	%xmm1, %xmm0
	orps	%xmm0, %xmm3
.L38:
	movsd	8(%rsp), %xmm2
	xorps	.LC17(%rip), %xmm2
	movaps	%xmm4, %xmm5
	movaps	%xmm3, %xmm1
	subsd	8(%rsp), %xmm5
	movsd	96(%rsp), %xmm7
	movsd	%xmm4, 56(%rsp)
	subsd	%xmm4, %xmm2
	movsd	%xmm3, 32(%rsp)
	movsd	%xmm7, 24(%rsp)
	movaps	%xmm3, %xmm7
	xorps	.LC17(%rip), %xmm7
	movaps	%xmm5, %xmm0
	movsd	%xmm5, 40(%rsp)
	movsd	%xmm2, 48(%rsp)
	movq	%xmm7, %rbx
	call	_ZN5cubic19principal_cube_rootESt7complexIdE
	movsd	32(%rsp), %xmm3
	movsd	48(%rsp), %xmm2
	movsd	%xmm0, 8(%rsp)
	xorps	%xmm0, %xmm0
	movsd	56(%rsp), %xmm4
	ucomisd	%xmm0, %xmm3
	movsd	%xmm1, 16(%rsp)
	jp	.L44
	movsd	40(%rsp), %xmm5
	jne	.L44
	comisd	%xmm0, %xmm5
	jbe	.L44
	comisd	%xmm2, %xmm0
	ja	.L47
.L44:
	xorps	%xmm0, %xmm0
	ucomisd	%xmm0, %xmm4
	jp	.L50
	jne	.L50
	movsd	16(%rsp), %xmm1
	movsd	8(%rsp), %xmm0
	xorps	.LC17(%rip), %xmm1
	jmp	.L53
.L47:
	ucomisd	%xmm2, %xmm2
	jp	.L51
	andps	.LC2(%rip), %xmm2
	jmp	.L52
.L51:
	movaps	%xmm2, %xmm0
	movq	%rbx, %xmm1
	call	cabs@PLT
	movaps	%xmm0, %xmm2
.L52:
	movsd	.LC1(%rip), %xmm1
	movaps	%xmm2, %xmm0
	call	pow@PLT
	movq	%rbx, %xmm1
	xorps	.LC17(%rip), %xmm0
	jmp	.L53
.L50:
	movaps	%xmm2, %xmm0
	movq	%rbx, %xmm1
	call	_ZN5cubic19principal_cube_rootESt7complexIdE
.L53:
	movsd	8(%rsp), %xmm4
	movsd	.LC18(%rip), %xmm3
	movaps	%xmm0, %xmm8
	movaps	%xmm1, %xmm9
	movsd	16(%rsp), %xmm10
	movsd	.LC19(%rip), %xmm5
	movaps	%xmm1, %xmm7
	mulsd	%xmm3, %xmm4
	movsd	.LC20(%rip), %xmm6
	addsd	16(%rsp), %xmm1
	mulsd	%xmm3, %xmm8
	movsd	8(%rsp), %xmm2
	mulsd	%xmm5, %xmm9
	mulsd	%xmm6, %xmm10
	addsd	%xmm0, %xmm2
	movsd	%xmm1, 8(%r13)
	subsd	24(%rsp), %xmm2
	mulsd	%xmm0, %xmm5
	mulsd	%xmm3, %xmm7
	movaps	%xmm4, %xmm0
	mulsd	16(%rsp), %xmm3
	movaps	%xmm8, %xmm1
	movsd	%xmm2, 0(%r13)
	subsd	%xmm9, %xmm1
	mulsd	8(%rsp), %xmm6
	addsd	%xmm9, %xmm8
	subsd	%xmm10, %xmm0
	addsd	%xmm10, %xmm4
	addsd	%xmm1, %xmm0
	subsd	24(%rsp), %xmm0
	movaps	%xmm7, %xmm1
	addsd	%xmm5, %xmm1
	subsd	%xmm5, %xmm7
	movsd	%xmm0, 16(%r13)
	movaps	%xmm3, %xmm0
	subsd	%xmm6, %xmm3
	addsd	%xmm6, %xmm0
	addsd	%xmm7, %xmm3
	addsd	%xmm1, %xmm0
	movsd	%xmm3, 40(%r13)
	movsd	%xmm0, 24(%r13)
	movaps	%xmm4, %xmm0
	addsd	%xmm8, %xmm0
	subsd	24(%rsp), %xmm0
	movsd	%xmm0, 32(%r13)
	movl	$24, %edi
	call	fetestexcept@PLT
	testl	%eax, %eax
	je	.L20
.L35:
	movsd	(%r12), %xmm7
	movaps	%xmm7, %xmm0
	movq	%xmm7, %r15
	call	ilogb@PLT
	movsd	8(%r12), %xmm7
	xorps	%xmm0, %xmm0
	movl	%eax, %ebx
	ucomisd	%xmm0, %xmm7
	movsd	%xmm7, 8(%rsp)
	jp	.L55
	jne	.L55
	movsd	16(%r12), %xmm7
	ucomisd	%xmm0, %xmm7
	movq	%xmm7, %r14
	jp	.L92
	jne	.L92
	movsd	24(%r12), %xmm4
	ucomisd	%xmm0, %xmm4
	jp	.L93
	movl	$0, %ebp
	je	.L61
	jmp	.L93
.L55:
	movsd	8(%rsp), %xmm0
	call	ilogb@PLT
	movsd	16(%r12), %xmm7
	xorps	%xmm0, %xmm0
	subl	%ebx, %eax
	ucomisd	%xmm0, %xmm7
	movl	%eax, %ebp
	movq	%xmm7, %r14
	jp	.L57
	je	.L62
	jmp	.L57
.L92:
	movl	$-2147483648, %ebp
.L57:
	movq	%r14, %xmm0
	call	ilogb@PLT
	movl	%eax, %edx
	subl	%ebx, %eax
	js	.L64
	incl	%eax
	sarl	%eax
	jmp	.L65
.L64:
	movl	%ebx, %eax
	subl	%edx, %eax
	sarl	%eax
	negl	%eax
.L65:
	movsd	24(%r12), %xmm4
	cmpl	%eax, %ebp
	xorps	%xmm0, %xmm0
	cmovl	%eax, %ebp
	ucomisd	%xmm0, %xmm4
	jp	.L59
	je	.L61
	jmp	.L59
.L62:
	movsd	24(%r12), %xmm4
	ucomisd	%xmm0, %xmm4
	jp	.L59
	je	.L67
	jmp	.L59
.L93:
	movl	$-2147483648, %ebp
.L59:
	movaps	%xmm4, %xmm0
	movsd	%xmm4, 16(%rsp)
	call	ilogb@PLT
	movsd	16(%rsp), %xmm4
	movl	%eax, %edx
	subl	%ebx, %eax
	js	.L69
	addl	$2, %eax
	movl	$3, %ecx
	cltd
	idivl	%ecx
	jmp	.L70
.L69:
	movl	%ebx, %eax
	movl	$3, %ecx
	subl	%edx, %eax
	cltd
	idivl	%ecx
	negl	%eax
.L70:
	cmpl	%eax, %ebp
	cmovl	%eax, %ebp
	jmp	.L61
.L67:
	cmpl	$-2147483648, %eax
	jne	.L61
	xorl	%ebp, %ebp
.L61:
	movq	%r15, %xmm0
	movsd	%xmm4, 32(%rsp)
	call	ilogb@PLT
	movq	%r15, %xmm0
	movl	%eax, %edi
	movl	%eax, %r12d
	leal	(%rbp,%rbp), %eax
	negl	%edi
	movl	%edi, %ebx
	subl	%eax, %ebx
	call	ldexp@PLT
	leal	(%rbx,%rbp), %edi
	movsd	%xmm0, 24(%rsp)
	movsd	8(%rsp), %xmm0
	call	ldexp@PLT
	movl	%ebx, %edi
	movsd	%xmm0, 16(%rsp)
	movq	%r14, %xmm0
	call	ldexp@PLT
	imull	$-3, %ebp, %edi
	movsd	32(%rsp), %xmm4
	movsd	%xmm0, 8(%rsp)
	movaps	%xmm4, %xmm0
	subl	%r12d, %edi
	call	ldexp@PLT
	movsd	24(%rsp), %xmm3
	movsd	.LC14(%rip), %xmm5
	movsd	16(%rsp), %xmm1
	movaps	%xmm0, %xmm6
	movsd	8(%rsp), %xmm2
	mulsd	%xmm3, %xmm5
	movsd	.LC15(%rip), %xmm0
	movaps	%xmm1, %xmm4
	addsd	%xmm1, %xmm4
	mulsd	%xmm3, %xmm0
	mulsd	%xmm1, %xmm4
	mulsd	%xmm3, %xmm5
	mulsd	%xmm1, %xmm4
	mulsd	%xmm6, %xmm5
	movaps	%xmm0, %xmm6
	mulsd	%xmm1, %xmm6
	mulsd	%xmm3, %xmm0
	addsd	%xmm4, %xmm5
	movsd	.LC16(%rip), %xmm4
	mulsd	%xmm2, %xmm6
	mulsd	%xmm3, %xmm4
	subsd	%xmm6, %xmm5
	mulsd	%xmm3, %xmm4
	mulsd	%xmm3, %xmm4
	divsd	%xmm4, %xmm5
	movsd	.LC3(%rip), %xmm4
	mulsd	%xmm3, %xmm4
	mulsd	%xmm4, %xmm2
	movsd	%xmm5, 8(%rsp)
	movaps	%xmm1, %xmm5
	movsd	8(%rsp), %xmm3
	mulsd	%xmm1, %xmm5
	divsd	%xmm4, %xmm1
	subsd	%xmm5, %xmm2
	divsd	%xmm0, %xmm2
	movsd	%xmm1, 24(%rsp)
	movsd	8(%rsp), %xmm1
	mulsd	%xmm1, %xmm1
	movaps	%xmm2, %xmm0
	mulsd	%xmm2, %xmm0
	mulsd	%xmm2, %xmm0
	addsd	%xmm1, %xmm0
	xorps	%xmm1, %xmm1
	mulsd	%xmm1, %xmm3
	ucomisd	%xmm0, %xmm0
	addsd	%xmm3, %xmm3
	addsd	%xmm1, %xmm3
	jp	.L102
	ucomisd	%xmm1, %xmm3
	movb	$1, %dl
	setp	%al
	cmovne	%edx, %eax
	testb	%al, %al
	je	.L71
.L102:
	movaps	%xmm3, %xmm1
	call	csqrt@PLT
	movaps	%xmm0, %xmm4
	movaps	%xmm1, %xmm3
	jmp	.L73
.L71:
	comisd	%xmm1, %xmm0
	jp	.L78
	xorps	%xmm4, %xmm4
	je	.L73
	jbe	.L78
	movsd	%xmm3, 16(%rsp)
	call	sqrt@PLT
	movsd	16(%rsp), %xmm3
	movaps	%xmm0, %xmm4
	jmp	.L73
.L78:
	xorps	.LC17(%rip), %xmm0
	movsd	%xmm3, 16(%rsp)
	call	sqrt@PLT
	movsd	16(%rsp), %xmm3
	xorps	%xmm4, %xmm4
	andps	.LC17(%rip), %xmm3
	movaps	%xmm0, %xmm1
	movq	.LC17(%rip), %xmm0
	andnps	%xmm1, %xmm0
	orps	%xmm0, %xmm3
.L73:
	movsd	8(%rsp), %xmm2
	movaps	%xmm4, %xmm5
	movaps	%xmm3, %xmm7
	movaps	%xmm3, %xmm1
	xorps	.LC17(%rip), %xmm2
	subsd	8(%rsp), %xmm5
	movsd	%xmm4, 56(%rsp)
	xorps	.LC17(%rip), %xmm7
	movsd	%xmm3, 32(%rsp)
	subsd	%xmm4, %xmm2
	movaps	%xmm5, %xmm0
	movq	%xmm7, %rbx
	movsd	%xmm5, 40(%rsp)
	movsd	%xmm2, 48(%rsp)
	call	_ZN5cubic19principal_cube_rootESt7complexIdE
	movsd	32(%rsp), %xmm3
	movsd	48(%rsp), %xmm2
	movsd	%xmm0, 8(%rsp)
	xorps	%xmm0, %xmm0
	movsd	56(%rsp), %xmm4
	ucomisd	%xmm0, %xmm3
	movsd	%xmm1, 16(%rsp)
	jp	.L84
	movsd	40(%rsp), %xmm5
	je	.L79
.L84:
	xorps	%xmm0, %xmm0
	ucomisd	%xmm0, %xmm4
	jp	.L83
	jne	.L83
	movsd	16(%rsp), %xmm2
	movsd	8(%rsp), %xmm3
	xorps	.LC17(%rip), %xmm2
	jmp	.L89
.L79:
	comisd	%xmm0, %xmm5
	jbe	.L84
	comisd	%xmm2, %xmm0
	jbe	.L84
	ucomisd	%xmm2, %xmm2
	jp	.L87
	andps	.LC2(%rip), %xmm2
	jmp	.L88
.L87:
	movaps	%xmm2, %xmm0
	movq	%rbx, %xmm1
	call	cabs@PLT
	movaps	%xmm0, %xmm2
.L88:
	movsd	.LC1(%rip), %xmm1
	movaps	%xmm2, %xmm0
	call	pow@PLT
	movq	%rbx, %xmm2
	movaps	%xmm0, %xmm3
	xorps	.LC17(%rip), %xmm3
	jmp	.L89
.L83:
	movaps	%xmm2, %xmm0
	movq	%rbx, %xmm1
	call	_ZN5cubic19principal_cube_rootESt7complexIdE
	movaps	%xmm0, %xmm3
	movaps	%xmm1, %xmm2
.L89:
	movsd	8(%rsp), %xmm8
	movsd	.LC18(%rip), %xmm5
	movaps	%xmm3, %xmm4
	movaps	%xmm2, %xmm9
	movsd	8(%rsp), %xmm7
	movsd	.LC20(%rip), %xmm6
	leaq	76(%rsp), %rbx
	movl	%ebp, 76(%rsp)
	movsd	.LC19(%rip), %xmm0
	movsd	16(%rsp), %xmm10
	mulsd	%xmm5, %xmm4
	movq	%rbx, %rdi
	mulsd	%xmm5, %xmm8
	addsd	%xmm3, %xmm7
	movsd	16(%rsp), %xmm1
	subsd	24(%rsp), %xmm7
	mulsd	%xmm0, %xmm9
	mulsd	%xmm6, %xmm10
	addsd	%xmm2, %xmm1
	movsd	%xmm7, 144(%rsp)
	mulsd	%xmm3, %xmm0
	movsd	16(%rsp), %xmm3
	mulsd	%xmm5, %xmm2
	mulsd	%xmm5, %xmm3
	movsd	8(%rsp), %xmm5
	movaps	%xmm8, %xmm11
	movsd	%xmm1, 152(%rsp)
	mulsd	%xmm6, %xmm5
	movaps	%xmm4, %xmm6
	subsd	%xmm10, %xmm11
	subsd	%xmm9, %xmm6
	addsd	%xmm9, %xmm4
	addsd	%xmm10, %xmm8
	addsd	%xmm11, %xmm6
	subsd	24(%rsp), %xmm6
	movaps	%xmm3, %xmm11
	addsd	%xmm5, %xmm11
	subsd	%xmm5, %xmm3
	addsd	%xmm8, %xmm4
	subsd	24(%rsp), %xmm4
	movsd	%xmm6, 160(%rsp)
	movaps	%xmm2, %xmm6
	subsd	%xmm0, %xmm2
	addsd	%xmm0, %xmm6
	movaps	%xmm7, %xmm0
	movsd	%xmm4, 176(%rsp)
	addsd	%xmm2, %xmm3
	addsd	%xmm11, %xmm6
	movsd	%xmm3, 184(%rsp)
	movsd	%xmm6, 168(%rsp)
	call	_ZZN5cubic12_GLOBAL__N_117solve_substitutedERKNS0_5CubicEENKUlSt7complexIdEE_clES5_
	movq	%rbx, %rdi
	movsd	%xmm0, 192(%rsp)
	movsd	160(%rsp), %xmm0
	movsd	%xmm1, 200(%rsp)
	movsd	168(%rsp), %xmm1
	call	_ZZN5cubic12_GLOBAL__N_117solve_substitutedERKNS0_5CubicEENKUlSt7complexIdEE_clES5_
	movq	%rbx, %rdi
	movsd	%xmm0, 208(%rsp)
	movsd	176(%rsp), %xmm0
	movsd	%xmm1, 216(%rsp)
	movsd	184(%rsp), %xmm1
	call	_ZZN5cubic12_GLOBAL__N_117solve_substitutedERKNS0_5CubicEENKUlSt7complexIdEE_clES5_
	leaq	192(%rsp), %rsi
	movl	$12, %ecx
	movq	%r13, %rdi
	movsd	%xmm0, 224(%rsp)
	movsd	%xmm1, 232(%rsp)
	rep movsl
.L20:
	addq	$280, %rsp
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE2947:
	.size	_ZN5cubic12_GLOBAL__N_121solve_near_range_edgeERKNS0_5CubicERNS_10RootTripleE, .-_ZN5cubic12_GLOBAL__N_121solve_near_range_edgeERKNS0_5CubicERNS_10RootTripleE
.LCOLDB23:
	.text
.LHOTB23:
	.p2align 4
	.globl	_ZN5cubic11solve_rootsEddddRNS_10RootTripleE
	.type	_ZN5cubic11solve_rootsEddddRNS_10RootTripleE, @function
_ZN5cubic11solve_rootsEddddRNS_10RootTripleE:
.LFB2949:
	.cfi_startproc
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	movapd	%xmm0, %xmm4
	unpcklpd	%xmm1, %xmm0
	movapd	%xmm3, %xmm7
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	subq	$104, %rsp
	.cfi_def_cfa_offset 128
	movaps	%xmm0, 64(%rsp)
	movapd	%xmm2, %xmm0
	unpcklpd	%xmm3, %xmm0
	movaps	%xmm0, 80(%rsp)
	pxor	%xmm0, %xmm0
	ucomisd	%xmm0, %xmm4
	jp	.L149
	jne	.L149
.L117:
	movsd	.LC14(%rip), %xmm6
	movapd	%xmm1, %xmm0
	movsd	.LC15(%rip), %xmm5
	addsd	%xmm1, %xmm0
	mulsd	%xmm4, %xmm6
	mulsd	%xmm4, %xmm5
	mulsd	%xmm1, %xmm0
	mulsd	%xmm4, %xmm6
	mulsd	%xmm1, %xmm0
	mulsd	%xmm7, %xmm6
	movapd	%xmm6, %xmm3
	movapd	%xmm1, %xmm6
	addsd	%xmm0, %xmm3
	mulsd	%xmm1, %xmm6
	movapd	%xmm1, %xmm0
	mulsd	%xmm5, %xmm0
	mulsd	%xmm2, %xmm0
	subsd	%xmm0, %xmm3
	movsd	.LC16(%rip), %xmm0
	mulsd	%xmm4, %xmm0
	mulsd	%xmm4, %xmm0
	mulsd	%xmm4, %xmm0
	divsd	%xmm0, %xmm3
	movsd	.LC3(%rip), %xmm0
	mulsd	%xmm4, %xmm0
	mulsd	%xmm5, %xmm4
	mulsd	%xmm0, %xmm2
	subsd	%xmm6, %xmm2
	divsd	%xmm4, %xmm2
	movapd	%xmm3, %xmm4
	divsd	%xmm0, %xmm1
	movapd	%xmm2, %xmm0
	mulsd	%xmm2, %xmm0
	mulsd	%xmm2, %xmm0
	movsd	%xmm1, (%rsp)
	movapd	%xmm3, %xmm1
	mulsd	%xmm3, %xmm1
	addsd	%xmm1, %xmm0
	pxor	%xmm1, %xmm1
	mulsd	%xmm1, %xmm4
	ucomisd	%xmm0, %xmm0
	addsd	%xmm4, %xmm4
	addsd	%xmm1, %xmm4
	jp	.L153
	ucomisd	%xmm1, %xmm4
	movl	$1, %edx
	setp	%al
	cmovne	%edx, %eax
	testb	%al, %al
	je	.L124
.L153:
	movapd	%xmm4, %xmm1
	movsd	%xmm3, 8(%rsp)
	call	csqrt@PLT
	movsd	8(%rsp), %xmm3
	movq	.LC17(%rip), %xmm8
	movapd	%xmm0, %xmm2
	movapd	%xmm1, %xmm4
.L126:
	movapd	%xmm2, %xmm0
	movapd	%xmm4, %xmm7
	movapd	%xmm4, %xmm1
	movsd	%xmm2, 32(%rsp)
	subsd	%xmm3, %xmm0
	xorpd	%xmm8, %xmm3
	xorpd	%xmm8, %xmm7
	movaps	%xmm8, 16(%rsp)
	subsd	%xmm2, %xmm3
	movsd	%xmm7, 48(%rsp)
	movsd	%xmm4, 8(%rsp)
	movq	%xmm0, %r14
	movsd	%xmm3, 56(%rsp)
	call	_ZN5cubic19principal_cube_rootESt7complexIdE
	movsd	8(%rsp), %xmm4
	movsd	48(%rsp), %xmm7
	movapd	%xmm0, %xmm6
	pxor	%xmm0, %xmm0
	movapd	16(%rsp), %xmm8
	movapd	%xmm1, %xmm5
	ucomisd	%xmm0, %xmm4
	movsd	32(%rsp), %xmm2
	jp	.L138
	je	.L171
.L138:
	pxor	%xmm0, %xmm0
	ucomisd	%xmm0, %xmm2
	jp	.L144
	jne	.L144
	xorpd	%xmm5, %xmm8
	movapd	%xmm6, %xmm0
	movapd	%xmm8, %xmm7
.L147:
	movapd	%xmm7, %xmm10
	movapd	%xmm0, %xmm9
	movapd	%xmm6, %xmm3
	movsd	.LC19(%rip), %xmm1
	movsd	.LC18(%rip), %xmm2
	movapd	%xmm5, %xmm11
	movapd	%xmm7, %xmm8
	movsd	.LC20(%rip), %xmm4
	mulsd	%xmm1, %xmm10
	mulsd	%xmm0, %xmm1
	addsd	%xmm6, %xmm0
	mulsd	%xmm2, %xmm9
	mulsd	%xmm2, %xmm3
	mulsd	%xmm4, %xmm11
	mulsd	%xmm6, %xmm4
	movsd	(%rsp), %xmm6
	mulsd	%xmm2, %xmm8
	subsd	%xmm6, %xmm0
	mulsd	%xmm5, %xmm2
	addsd	%xmm7, %xmm5
	movsd	%xmm0, (%rbx)
	movapd	%xmm3, %xmm0
	addsd	%xmm11, %xmm3
	movsd	%xmm5, 8(%rbx)
	movapd	%xmm9, %xmm5
	subsd	%xmm11, %xmm0
	addsd	%xmm10, %xmm9
	subsd	%xmm10, %xmm5
	addsd	%xmm9, %xmm3
	addsd	%xmm5, %xmm0
	movapd	%xmm8, %xmm5
	subsd	%xmm1, %xmm8
	addsd	%xmm1, %xmm5
	subsd	%xmm6, %xmm3
	subsd	%xmm6, %xmm0
	movsd	%xmm3, 32(%rbx)
	movsd	%xmm0, 16(%rbx)
	movapd	%xmm2, %xmm0
	subsd	%xmm4, %xmm2
	addsd	%xmm4, %xmm0
	addsd	%xmm8, %xmm2
	addsd	%xmm5, %xmm0
	movsd	%xmm2, 40(%rbx)
	movsd	%xmm0, 24(%rbx)
.L116:
	addq	$104, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L149:
	.cfi_restore_state
	movabsq	$-4382002437431492608, %rax
	movq	%xmm4, %rdx
	movabsq	$454863562364420095, %rcx
	btrq	$63, %rdx
	addq	%rdx, %rax
	cmpq	%rax, %rcx
	jnb	.L150
	testq	%rdx, %rdx
	je	.L150
.L119:
	movq	.LC2(%rip), %xmm0
	movsd	.LC21(%rip), %xmm3
	movapd	%xmm4, %xmm5
	andpd	%xmm0, %xmm5
	ucomisd	%xmm5, %xmm3
	jb	.L117
	movapd	%xmm1, %xmm5
	andpd	%xmm0, %xmm5
	ucomisd	%xmm5, %xmm3
	jb	.L117
	movapd	%xmm2, %xmm5
	andpd	%xmm0, %xmm5
	ucomisd	%xmm5, %xmm3
	jb	.L117
	andpd	%xmm7, %xmm0
	ucomisd	%xmm0, %xmm3
	jnb	.L167
	jmp	.L117
	.p2align 4,,10
	.p2align 3
.L144:
	movsd	56(%rsp), %xmm0
	movapd	%xmm7, %xmm1
	movsd	%xmm5, 48(%rsp)
	movsd	%xmm6, 8(%rsp)
	call	_ZN5cubic19principal_cube_rootESt7complexIdE
	movsd	48(%rsp), %xmm5
	movsd	8(%rsp), %xmm6
	movapd	%xmm1, %xmm7
	jmp	.L147
	.p2align 4,,10
	.p2align 3
.L124:
	comisd	%xmm1, %xmm0
	jp	.L131
	je	.L127
	ja	.L128
.L131:
	ucomisd	.LC22(%rip), %xmm0
	movapd	%xmm0, %xmm1
	movq	.LC17(%rip), %xmm8
	xorpd	%xmm8, %xmm1
	ja	.L169
	sqrtsd	%xmm1, %xmm1
	movapd	%xmm1, %xmm0
.L137:
	movapd	%xmm8, %xmm1
	andpd	%xmm8, %xmm4
	pxor	%xmm2, %xmm2
	andnpd	%xmm0, %xmm1
	orpd	%xmm1, %xmm4
	jmp	.L126
	.p2align 4,,10
	.p2align 3
.L150:
	movabsq	$-4382002437431492608, %rax
	movq	%xmm1, %rdx
	movabsq	$454863562364420095, %rcx
	btrq	$63, %rdx
	addq	%rdx, %rax
	cmpq	%rax, %rcx
	jnb	.L151
	testq	%rdx, %rdx
	jne	.L119
.L151:
	movabsq	$-4382002437431492608, %rax
	movq	%xmm2, %rdx
	movabsq	$454863562364420095, %rcx
	btrq	$63, %rdx
	addq	%rdx, %rax
	cmpq	%rax, %rcx
	jnb	.L152
	testq	%rdx, %rdx
	jne	.L119
.L152:
	movabsq	$-4382002437431492608, %rax
	movq	%xmm7, %rdx
	movabsq	$454863562364420095, %rcx
	btrq	$63, %rdx
	addq	%rdx, %rax
	cmpq	%rax, %rcx
	jnb	.L117
	testq	%rdx, %rdx
	je	.L117
	jmp	.L119
	.p2align 4,,10
	.p2align 3
.L171:
	movq	%r14, %xmm3
	comisd	%xmm0, %xmm3
	jbe	.L138
	comisd	56(%rsp), %xmm0
	jbe	.L138
	movsd	56(%rsp), %xmm2
	ucomisd	%xmm2, %xmm2
	jp	.L145
	andpd	.LC2(%rip), %xmm2
	movapd	%xmm2, %xmm0
.L146:
	movsd	.LC1(%rip), %xmm1
	movaps	%xmm8, 32(%rsp)
	movsd	%xmm5, 16(%rsp)
	movsd	%xmm6, 48(%rsp)
	movsd	%xmm7, 8(%rsp)
	call	pow@PLT
	movapd	32(%rsp), %xmm8
	movsd	8(%rsp), %xmm7
	movsd	48(%rsp), %xmm6
	movsd	16(%rsp), %xmm5
	xorpd	%xmm8, %xmm0
	jmp	.L147
	.p2align 4,,10
	.p2align 3
.L128:
	ucomisd	%xmm0, %xmm1
	ja	.L168
	movq	.LC17(%rip), %xmm8
	movapd	%xmm0, %xmm2
	sqrtsd	%xmm2, %xmm2
	jmp	.L126
	.p2align 4,,10
	.p2align 3
.L127:
	movq	.LC17(%rip), %xmm8
	pxor	%xmm2, %xmm2
	jmp	.L126
.L145:
	movsd	%xmm1, 16(%rsp)
	movapd	%xmm2, %xmm0
	movapd	%xmm7, %xmm1
	movaps	%xmm8, 32(%rsp)
	movsd	%xmm6, 48(%rsp)
	movsd	%xmm7, 8(%rsp)
	call	cabs@PLT
	movapd	32(%rsp), %xmm8
	movsd	16(%rsp), %xmm5
	movsd	48(%rsp), %xmm6
	movsd	8(%rsp), %xmm7
	jmp	.L146
.L169:
	movapd	%xmm1, %xmm0
	movaps	%xmm8, 16(%rsp)
	movsd	%xmm4, 48(%rsp)
	movsd	%xmm3, 8(%rsp)
	call	sqrt@PLT
	movapd	16(%rsp), %xmm8
	movsd	48(%rsp), %xmm4
	movsd	8(%rsp), %xmm3
	jmp	.L137
.L168:
	movsd	%xmm4, 48(%rsp)
	movsd	%xmm3, 8(%rsp)
	call	sqrt@PLT
	movsd	8(%rsp), %xmm3
	movq	.LC17(%rip), %xmm8
	movsd	48(%rsp), %xmm4
	movapd	%xmm0, %xmm2
	jmp	.L126
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.type	_ZN5cubic11solve_rootsEddddRNS_10RootTripleE.cold, @function
_ZN5cubic11solve_rootsEddddRNS_10RootTripleE.cold:
.LFSB2949:
.L167:
	.cfi_def_cfa_offset 128
	.cfi_offset 3, -24
	.cfi_offset 14, -16
	leaq	64(%rsp), %rdi
	movq	%rbx, %rsi
	call	_ZN5cubic12_GLOBAL__N_121solve_near_range_edgeERKNS0_5CubicERNS_10RootTripleE
	jmp	.L116
	.cfi_endproc
.LFE2949:
	.text
	.size	_ZN5cubic11solve_rootsEddddRNS_10RootTripleE, .-_ZN5cubic11solve_rootsEddddRNS_10RootTripleE
	.section	.text.unlikely
	.size	_ZN5cubic11solve_rootsEddddRNS_10RootTripleE.cold, .-_ZN5cubic11solve_rootsEddddRNS_10RootTripleE.cold
.LCOLDE23:
	.text
.LHOTE23:
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC1:
	.long	1431655765
	.long	1070945621
	.section	.rodata.cst16,"aM",@progbits,16
	.align 16
.LC2:
	.long	-1
	.long	2147483647
	.long	0
	.long	0
	.section	.rodata.cst8
	.align 8
.LC3:
	.long	0
	.long	1074266112
	.align 8
.LC14:
	.long	0
	.long	1077608448
	.align 8
.LC15:
	.long	0
	.long	1075970048
	.align 8
.LC16:
	.long	0
	.long	1078657024
	.section	.rodata.cst16
	.align 16
.LC17:
	.long	0
	.long	-2147483648
	.long	0
	.long	0
	.section	.rodata.cst8
	.align 8
.LC18:
	.long	0
	.long	-1075838976
	.align 8
.LC19:
	.long	-396866390
	.long	-1075071366
	.align 8
.LC20:
	.long	-396866390
	.long	1072412282
	.align 8
.LC21:
	.long	-1
	.long	2146435071
	.set	.LC22,.LC17
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
